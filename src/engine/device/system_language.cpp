/*
 * Translates between language values, their names, ISO codes and locale strings. One constant
 * table serves all directions, and each lookup scans it in order and takes the first matching row.
 * The environment lookup picks a variable and hands its value to the locale parser, which cuts out
 * the language part and searches the codes.
 */
#include "engine/device/system_language.hpp"

#include <array>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The first code is the one LanguageCode returns, so it must be the two-letter form. Slots left
// over stay empty.
struct LanguageRow {
  SystemLanguage language;
  std::string_view name;
  // ISO 639-1 codes (and the three-letter ones some systems use) that mean this language.
  std::array<std::string_view, 4> codes;
};

// LanguageNames lists the rows as they stand, so their order must follow the enumeration. A new
// language needs a row here and a larger array size.
constexpr std::array<LanguageRow, 42> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", {"af", "afr"}},
    {SystemLanguage::Arabic, "Arabic", {"ar", "ara"}},
    {SystemLanguage::Basque, "Basque", {"eu", "eus", "baq"}},
    {SystemLanguage::Belarusian, "Belarusian", {"be", "bel"}},
    {SystemLanguage::Bulgarian, "Bulgarian", {"bg", "bul"}},
    {SystemLanguage::Catalan, "Catalan", {"ca", "cat"}},
    {SystemLanguage::Chinese, "Chinese", {"zh", "zho", "chi"}},
    {SystemLanguage::Czech, "Czech", {"cs", "ces", "cze"}},
    {SystemLanguage::Danish, "Danish", {"da", "dan"}},
    {SystemLanguage::Dutch, "Dutch", {"nl", "nld", "dut"}},
    {SystemLanguage::English, "English", {"en", "eng"}},
    {SystemLanguage::Estonian, "Estonian", {"et", "est"}},
    {SystemLanguage::Faroese, "Faroese", {"fo", "fao"}},
    {SystemLanguage::Finnish, "Finnish", {"fi", "fin"}},
    {SystemLanguage::French, "French", {"fr", "fra", "fre"}},
    {SystemLanguage::German, "German", {"de", "deu", "ger"}},
    {SystemLanguage::Greek, "Greek", {"el", "ell", "gre"}},
    {SystemLanguage::Hebrew, "Hebrew", {"he", "heb", "iw"}},
    {SystemLanguage::Hungarian, "Hungarian", {"hu", "hun"}},
    {SystemLanguage::Icelandic, "Icelandic", {"is", "isl", "ice"}},
    {SystemLanguage::Indonesian, "Indonesian", {"id", "ind", "in"}},
    {SystemLanguage::Italian, "Italian", {"it", "ita"}},
    {SystemLanguage::Japanese, "Japanese", {"ja", "jpn"}},
    {SystemLanguage::Korean, "Korean", {"ko", "kor"}},
    {SystemLanguage::Latvian, "Latvian", {"lv", "lav"}},
    {SystemLanguage::Lithuanian, "Lithuanian", {"lt", "lit"}},
    {SystemLanguage::Norwegian, "Norwegian", {"no", "nb", "nn", "nor"}},
    {SystemLanguage::Polish, "Polish", {"pl", "pol"}},
    {SystemLanguage::Portuguese, "Portuguese", {"pt", "por"}},
    {SystemLanguage::Romanian, "Romanian", {"ro", "ron", "rum"}},
    {SystemLanguage::Russian, "Russian", {"ru", "rus"}},
    {SystemLanguage::SerboCroatian, "SerboCroatian", {"sh", "sr", "hr", "bs"}},
    {SystemLanguage::Slovak, "Slovak", {"sk", "slk", "slo"}},
    {SystemLanguage::Slovenian, "Slovenian", {"sl", "slv"}},
    {SystemLanguage::Spanish, "Spanish", {"es", "spa"}},
    {SystemLanguage::Swedish, "Swedish", {"sv", "swe"}},
    {SystemLanguage::Thai, "Thai", {"th", "tha"}},
    {SystemLanguage::Turkish, "Turkish", {"tr", "tur"}},
    {SystemLanguage::Ukrainian, "Ukrainian", {"uk", "ukr"}},
    {SystemLanguage::Vietnamese, "Vietnamese", {"vi", "vie"}},
    {SystemLanguage::Hindi, "Hindi", {"hi", "hin"}},
    {SystemLanguage::Unknown, "Unknown", {}},
}};

// Changes ASCII letters only, so the result does not depend on the C locale as std::tolower does.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) {
      return row.name;
    }
  }
  // Reached only by a value without a row, such as a number cast to the enumeration.
  return "Unknown";
}

// Where a row covers several codes the first wins: Norwegian gives "no", not "nb". Unknown has no
// codes, so its first slot is an empty view.
std::string_view LanguageCode(SystemLanguage language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) {
      return row.codes[0];
    }
  }
  return {};
}

// The name "unknown" matches the last row and yields Unknown, while an unlisted name yields
// nullopt.
std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
  for (const LanguageRow& row : kLanguages) {
    if (EqualIgnoringCase(row.name, name)) {
      return row.language;
    }
  }
  return std::nullopt;
}

// The text is built on the first call and kept in a static string, so the returned view stays
// valid after the call.
std::string_view LanguageNames() {
  static const std::string names = [] {
    std::string all;
    for (const LanguageRow& row : kLanguages) {
      all += all.empty() ? "" : ", ";
      all += row.name;
    }
    return all;
  }();
  return names;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const size_t end = locale.find_first_of("_.@-");
  // Without a separator, end is npos and substr keeps the whole text. "sr_RS@latin" gives "sr",
  // which finds SerboCroatian; "C.UTF-8" gives "C", which matches no code.
  const std::string_view code = locale.substr(0, end);
  if (code.empty()) {
    return SystemLanguage::Unknown;
  }
  for (const LanguageRow& row : kLanguages) {
    for (std::string_view known : row.codes) {
      if (!known.empty() && EqualIgnoringCase(known, code)) {
        return row.language;
      }
    }
  }
  return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (value != nullptr && value[0] != '\0') {
      // The first non-empty variable decides even when its language is not recognised: LC_ALL=C
      // with LANG=de_DE gives Unknown, not German.
      return LanguageFromLocale(value);
    }
  }
  return SystemLanguage::Unknown;
}

}  // namespace engine
