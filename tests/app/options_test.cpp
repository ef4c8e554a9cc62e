/*
 * Checks the command-line parser without starting the game: ParseOptions takes the arguments as a
 * list and either returns a filled Options or throws OptionError. One test goes through argument
 * lists that must be refused and compares the messages; the other passes valid lists and reads the
 * fields back.
 */
#include "app/lib/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The message is the beginning of the expected error text, so a case may stop before the part it
// does not care about, such as the list of languages after "--lang: expected one of ".
struct BadLine {
  std::vector<std::string> args;
  std::string message;
};

TEST(OptionsTest, BadValuesAreRefusedWithAMessageNamingTheOption) {
  // Numeric cases sit just outside the accepted range: 9223372036854775808 is one more than the
  // largest signed 64-bit value, and 2147483648 one more than the largest signed 32-bit value. The
  // last case shows that -h and --help count as the same option, reported under its long name.
  const std::vector<BadLine> cases = {
      {{"--frames", "abc"},
       "--frames: expected a whole number from 1 to 9223372036854775807, not \"abc\""},
      {{"--frames", "0"}, "--frames: expected a whole number from 1 to 9223372036854775807"},
      {{"--frames", "9223372036854775808"}, "--frames: expected a whole number from 1 to 92"},
      {{"--frames"}, "--frames needs a value: --frames N"},
      {{"--seed", "-1"},
       "--seed: expected a whole number from 0 to 18446744073709551615, not \"-1\""},
      {{"--data-dir", ""}, "--data-dir: expected a folder, not an empty text"},
      {{"--assets", "/no/such/folder"}, "--assets: \"/no/such/folder\" is not a folder"},
      {{"--lang", "Klingon"}, "--lang: expected one of "},
      {{"--autoplay", "--levels", "2x"},
       "--levels: expected a whole number from 1 to 2147483647, not \"2x\""},
      {{"--autoplay", "--levels", "2147483648"},
       "--levels: expected a whole number from 1 to 2147483647, not \"2147483648\""},
      {{"--policy", "lazy"}, "--policy: expected perfect, random or accept-all, not \"lazy\""},
      {{"--reaction", "61"}, "--reaction: expected seconds from 0 to 60, not \"61\""},
      {{"--reaction", "nan"}, "--reaction: expected seconds from 0 to 60, not \"nan\""},
      {{"--window", "540x0"}, "--window: expected WIDTHxHEIGHT (1 to 16384), not \"540x0\""},
      {{"--screen", "20000x10"},
       "--screen: expected WIDTHxHEIGHT in pixels (1 to 16384), not \"20000x10\""},
      {{"--screen", "big"}, "--screen: expected WIDTHxHEIGHT in pixels (1 to 16384), not \"big\""},
      {{"--screenshot", ""}, "--screenshot: expected a file, not an empty text"},
      {{"--script"}, "--script needs a value: --script FILE"},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--autoplay", "--script", "s.txt"},
       "--autoplay and --script both drive the input; give one of them"},
      {{"--levels", "3"}, "--levels needs --autoplay"},
      {{"--headless", "--screenshot", "a.png"},
       "--screenshot needs the window; it cannot be used with --headless"},
      // Options of another mode would be dropped without a word.
      {{"--policy", "random"}, "--policy needs --autoplay"},
      {{"--reaction", "0.5"}, "--reaction needs --autoplay"},
      {{"--headless", "--window", "300x400"},
       "--window needs the window; it cannot be used with --headless"},
      {{"--stats", "--headless"}, "--stats needs the window; it cannot be used with --headless"},
      // A second value would silently win over the first.
      {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
      {{"--quiet", "--quiet"}, "--quiet is given twice"},
      {{"-h", "--help"}, "--help is given twice"},
  };
  for (const BadLine& c : cases) {
    try {
      app::ParseOptions(c.args);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.message << ": parsed";
    } catch (const app::OptionError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(OptionsTest, EveryOptionSetsItsField) {
  // The options here must be allowed together: --levels, --policy and --reaction need --autoplay,
  // while --window, --stats and --screenshot rule out --headless. The assets folder has to exist,
  // which "." does wherever the test is run.
  const app::Options o =
      app::ParseOptions({"--autoplay", "--frames", "90",           "--seed",     "7",
                         "--data-dir", "/tmp/d",   "--assets",     ".",          "--quiet",
                         "--stats",    "--audio",  "--lang",       "German",     "--levels",
                         "4",          "--policy", "accept-all",   "--reaction", "0.5",
                         "--window",   "300x400",  "--screenshot", "s.png",      "--screen",
                         "720x1280",   "-h"});
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, ".");
  EXPECT_TRUE(o.quiet);
  EXPECT_TRUE(o.stats);
  EXPECT_TRUE(o.audio);
  EXPECT_EQ(o.language, engine::SystemLanguage::German);
  EXPECT_EQ(o.levels, 4);
  EXPECT_EQ(o.policy, app::Options::Policy::AcceptAll);
  // 0.5 has an exact binary form, so the parsed value loses nothing to rounding.
  EXPECT_FLOAT_EQ(o.reaction, 0.5f);
  // Width and height differ, here and for --screen, so swapping them would be noticed.
  EXPECT_EQ(o.windowWidth, 300);
  EXPECT_EQ(o.windowHeight, 400);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  EXPECT_TRUE(o.help);
  EXPECT_FALSE(o.headless);
  // A second list is needed because --script cannot be combined with --autoplay, nor --headless
  // with the window options above. It also covers the long spelling of -h.
  const app::Options script = app::ParseOptions({"--headless", "--script", "in.txt", "--help"});
  EXPECT_TRUE(script.headless);
  EXPECT_EQ(script.script, "in.txt");
  EXPECT_TRUE(script.help);
}

}  // namespace
