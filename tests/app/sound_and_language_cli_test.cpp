/*
 * Runs the game as a separate process and judges it by its exit code, its standard error and the
 * sound it leaves in a wave file. The fixture prepares a temporary folder with a data directory,
 * an OpenAL Soft configuration and a script of one button press. The sound tests search the
 * recording for clips generated by the game's own content code, and the language tests look for
 * the messages about the chosen language and its table.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/audio/interface_sounds.hpp"
#include "support/run_game.hpp"
#include "support/temp_folder.hpp"
#include "support/test_files.hpp"

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;
using test_support::WaveSamples;

using test_support::GameRun;

// Its standard error, under an environment prefix.
GameRun RunGame(const std::string& environment, const std::string& args) {
  return test_support::RunGame(args, test_support::GameOutput::Err, environment);
}

// How well the clip's shape is found anywhere in the recording: the best normalised
// correlation over every offset (1 = the clip itself, at any volume).
double BestMatch(const std::vector<int16_t>& recording, const std::vector<int16_t>& clip) {
  double clipEnergy = 0.0;
  for (int16_t s : clip) {
    clipEnergy += double(s) * s;
  }
  double best = 0.0;
  // The clip must lie wholly inside the recording: 10 samples and a clip of 4 give the offsets 0
  // to 6. A recording shorter than the clip gives no offset and the result 0.
  for (size_t lag = 0; lag + clip.size() <= recording.size(); ++lag) {
    double dot = 0.0;
    double energy = 0.0;
    for (size_t i = 0; i < clip.size(); ++i) {
      // Sums are kept in double, because a few squares of loud 16-bit samples would already
      // overflow an int.
      const double r = recording[lag + i];
      dot += r * clip[i];
      energy += r * r;
    }
    // A silent stretch has no energy and would divide by zero.
    if (energy > 0.0) {
      // Volume cancels out: a recording twice as loud doubles the dot product and makes its energy
      // four times as large, whose root doubles as well.
      best = std::max(best, dot / std::sqrt(energy * clipEnergy));
    }
  }
  return best;
}

class SoundAndLanguageCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "data");
    // OpenAL Soft writes what it would play into a file instead of a device.
    std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = mono\n"
                                             "sample-type = int16\nfrequency = 44100\n"
                                             "dither = false\n[wave]\nfile = "
                                          << (folder / "out.wav").string() << "\n";
    // The settings button of the start menu, on the default 1080 x 1920 headless screen.
    std::ofstream(folder / "press.txt") << "5 press 540 800\n6 release 540 800\n";
  }
  GameRun RunWithSound() {
    // The variable points OpenAL Soft at the configuration from SetUp, so the run needs no sound
    // device.
    return RunGame("ALSOFT_CONF=" + (folder / "alsoft.conf").string(),
                   "--headless --audio --frames 30 --seed 1 --script " +
                       (folder / "press.txt").string() + " --data-dir " +
                       (folder / "data").string());
  }
  // The folder below is a reference into this object, so this member must stay declared first.
  const test_support::TempFolder temp{"sound-cli"};
  const fs::path& folder = temp.Path();
};

TEST_F(SoundAndLanguageCliTest, AButtonPressIsHeardAsTheClick) {
  const GameRun run = RunWithSound();
  ASSERT_EQ(run.exitCode, 0) << run.text;
  const std::vector<int16_t> recording = WaveSamples(folder / "out.wav");
  ASSERT_FALSE(recording.empty()) << run.text;
  // The threshold sits below 1 to leave room for small changes in mixing and rounding.
  EXPECT_GT(BestMatch(recording, content::MakeClick()->Samples()), 0.95);
  // Nothing else sounded: the coin chime is not in it.
  EXPECT_LT(BestMatch(recording, content::MakeCoin()->Samples()), 0.5);
}

TEST_F(SoundAndLanguageCliTest, WithSoundSwitchedOffThePressIsSilent) {
  // A stored 1 means sound off, whatever the key's name suggests. The file has to be there before
  // the game starts.
  std::ofstream(folder / "data" / "prefs.json") << "{\"SoundOn\": 1}\n";
  const GameRun run = RunWithSound();
  ASSERT_EQ(run.exitCode, 0) << run.text;
  const std::vector<int16_t> recording = WaveSamples(folder / "out.wav");
  // An empty recording would satisfy all_of below, so this check tells silence apart from a device
  // that never ran.
  ASSERT_FALSE(recording.empty()) << "the device ran: " << run.text;
  EXPECT_TRUE(std::all_of(recording.begin(), recording.end(), [](int16_t s) { return s == 0; }));
}

TEST_F(SoundAndLanguageCliTest, LangPicksTheLanguageWhateverTheLocaleSays) {
  const GameRun run = RunGame("LC_ALL=fr_FR.UTF-8",
                              "--headless --frames 3 --lang German "
                              "--data-dir " +
                                  (folder / "data").string());
  ASSERT_EQ(run.exitCode, 0) << run.text;
  EXPECT_NE(run.text.find("texts: German"), std::string::npos) << run.text;
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. Emptying LC_ALL keeps a value from the
  // caller's environment from deciding, so French must come from LC_MESSAGES.
  const GameRun french = RunGame("LANG=C LC_MESSAGES=fr_FR.UTF-8 LC_ALL=",
                                 "--headless --frames 3 --data-dir " + (folder / "data").string());
  ASSERT_EQ(french.exitCode, 0) << french.text;
  EXPECT_NE(french.text.find("texts: French"), std::string::npos) << french.text;
}

TEST_F(SoundAndLanguageCliTest, AnUnknownLanguageNameIsABadOption) {
  const GameRun run = RunGame("", "--headless --lang Klingon");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.text.find("--lang: expected one of"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("German"), std::string::npos);
}

// A doubtful line is said once with its file and line, and the language is kept: the table is
// read as it stands. So is a key given twice, and the keys the table lacks.
TEST_F(SoundAndLanguageCliTest, ADoubtfulTableLineIsAWarningAndTheLanguageIsKept) {
  // The test edits a copy, so the assets other tests read stay as they are.
  const fs::path assets = folder / "assets";
  fs::copy(BELTSCAN_ASSETS, assets, fs::copy_options::recursive);
  const fs::path german = assets / "Resources" / "Localization" / "German.csv";
  std::string table = ReadFile(german);
  // Cuts the whole line with its newline: a key at offset 100 and a newline at 130 remove 31
  // characters. The key must be in the table, or erase throws.
  table.erase(table.find("pause_hint;"),
              table.find('\n', table.find("pause_hint;")) - table.find("pause_hint;") + 1);
  std::ofstream(german, std::ios::trunc) << table << "broken;\"never closed\nsettings_off;AUS\n";
  const GameRun run =
      RunGame("", "--headless --frames 3 --lang German --assets " + assets.string() +
                      " --data-dir " + (folder / "data").string());
  ASSERT_EQ(run.exitCode, 0) << run.text;
  // Counts the table without the two added lines. With 40 lines left, the broken line is number 41
  // and the repeated key number 42, provided the table ends in a newline.
  const int lines = static_cast<int>(std::count(table.begin(), table.end(), '\n'));
  const std::string place = german.string() + ":" + std::to_string(lines + 1);
  EXPECT_NE(run.text.find(place + ": field 2 opens a quote that is never closed; the line is read"),
            std::string::npos)
      << run.text;
  const std::string repeated =
      german.string() + ":" + std::to_string(lines + 2) + ": Key settings_off already exist";
  const size_t at = run.text.find(repeated);
  EXPECT_NE(at, std::string::npos) << run.text;
  // The search goes on behind the first hit, so a second report of a repeated key fails the test.
  EXPECT_EQ(run.text.find("already exist", at + repeated.size()), std::string::npos) << run.text;
  EXPECT_NE(run.text.find(german.string() + ": lacks 1 key: \"pause_hint\""), std::string::npos)
      << run.text;
  EXPECT_NE(run.text.find("texts: German"), std::string::npos) << run.text;
}

}  // namespace
