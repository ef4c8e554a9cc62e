/*
 * Checks how locale strings, language names and two-letter codes map to SystemLanguage values, and
 * which environment variable decides the language. The mappings are checked directly or from a
 * table of locales. The environment test runs in a fixture that clears the locale variables first
 * and puts them back afterwards, since the whole process shares them.
 */
#include "engine/device/system_language.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct LocaleCase {
  const char* locale;
  engine::SystemLanguage language;
};

class LanguageFromLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocaleTest, MapsTheLocaleNameToALanguage) {
  EXPECT_EQ(engine::LanguageFromLocale(GetParam().locale), GetParam().language)
      << GetParam().locale;
}

// Country, encoding and modifier do not change the language: de_DE.UTF-8 and de_AT both give
// German. Names without a language, an empty string and an unlisted code give Unknown.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageFromLocaleTest,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", engine::SystemLanguage::German},
                      LocaleCase{"de_AT", engine::SystemLanguage::German},
                      LocaleCase{"fr_CA.utf8@euro", engine::SystemLanguage::French},
                      LocaleCase{"en_US.UTF-8", engine::SystemLanguage::English},
                      LocaleCase{"pt_BR", engine::SystemLanguage::Portuguese},
                      LocaleCase{"nb_NO.UTF-8", engine::SystemLanguage::Norwegian},
                      LocaleCase{"sr_RS@latin", engine::SystemLanguage::SerboCroatian},
                      LocaleCase{"ru", engine::SystemLanguage::Russian},
                      LocaleCase{"C", engine::SystemLanguage::Unknown},
                      LocaleCase{"C.UTF-8", engine::SystemLanguage::Unknown},
                      LocaleCase{"POSIX", engine::SystemLanguage::Unknown},
                      LocaleCase{"", engine::SystemLanguage::Unknown},
                      LocaleCase{"xx_YY", engine::SystemLanguage::Unknown}));

TEST(LanguageNameTest, NamesGoBothWaysAndIgnoreLetterCase) {
  EXPECT_EQ(engine::LanguageName(engine::SystemLanguage::German), "German");
  EXPECT_EQ(engine::LanguageFromName("german"), engine::SystemLanguage::German);
  EXPECT_EQ(engine::LanguageFromName("SerboCroatian"), engine::SystemLanguage::SerboCroatian);
  // An unknown name gives no value rather than Unknown, so a caller can tell a mistyped name from
  // a language called Unknown.
  EXPECT_EQ(engine::LanguageFromName("Klingon"), std::nullopt);
  EXPECT_NE(engine::LanguageNames().find("English, Estonian"), std::string_view::npos);
}

TEST(LanguageCodeTest, IsTheTwoLetterCodeAndEmptyForUnknown) {
  EXPECT_EQ(engine::LanguageCode(engine::SystemLanguage::German), "de");
  // Norwegian gives "no" although the locale table reaches it from "nb", so a code need not be the
  // one the locale had.
  EXPECT_EQ(engine::LanguageCode(engine::SystemLanguage::Norwegian), "no");
  EXPECT_EQ(engine::LanguageCode(engine::SystemLanguage::Hebrew), "he");
  EXPECT_EQ(engine::LanguageCode(engine::SystemLanguage::Unknown), "");
}

// Restores the locale variables a test changes.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The text is copied before unsetenv, which may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, apart from one that is set but empty, so TearDown can restore
      // either state.
      _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : _saved) {
      // The 1 lets setenv replace a value the test has set; a variable that was unset before is
      // removed again.
      value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST_F(LocaleEnvironment, LcAllThenLcMessagesThenLangDecide) {
  EXPECT_EQ(engine::LanguageFromEnvironment(), engine::SystemLanguage::Unknown);
  // The variables are set from the weakest to the strongest and the earlier ones stay, so each new
  // answer shows that the later variable outranks them.
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(engine::LanguageFromEnvironment(), engine::SystemLanguage::French);
  setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
  EXPECT_EQ(engine::LanguageFromEnvironment(), engine::SystemLanguage::German);
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(engine::LanguageFromEnvironment(), engine::SystemLanguage::Russian);
  // An empty variable counts as unset.
  setenv("LC_ALL", "", 1);
  // With LC_ALL empty the answer falls back to LC_MESSAGES, which is German, and not on to the
  // French in LANG.
  EXPECT_EQ(engine::LanguageFromEnvironment(), engine::SystemLanguage::German);
}

}  // namespace
