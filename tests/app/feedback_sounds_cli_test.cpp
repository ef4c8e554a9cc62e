#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/audio/interface_sounds.hpp"
#include "support/test_files.hpp"

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;
using test_support::WaveSamples;

// The best normalised correlation of the clip with the recording at an offset from first to
// last (1 = the clip itself at any volume), and that offset.
struct Match {
  double score = 0.0;
  int64_t at = 0;
};
double Correlation(const std::vector<int16_t>& recording, const std::vector<int16_t>& clip,
                   double clipEnergy, int64_t lag) {
  double dot = 0.0;
  double energy = 0.0;
  for (size_t i = 0; i < clip.size(); ++i) {
    const double r = recording[static_cast<size_t>(lag) + i];
    dot += r * clip[i];
    energy += r * r;
  }
  return energy > 0.0 ? dot / std::sqrt(energy * clipEnergy) : 0.0;
}
Match BestMatch(const std::vector<int16_t>& recording, const std::vector<int16_t>& clip,
                int64_t first, int64_t last) {
  double clipEnergy = 0.0;
  for (int16_t s : clip) {
    clipEnergy += double(s) * s;
  }
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, static_cast<int64_t>(recording.size() - clip.size()));
  // Every third offset first, then every offset around the best of those.
  constexpr int64_t kStride = 3;
  Match best;
  for (int64_t lag = first; lag <= last; lag += kStride) {
    const double score = Correlation(recording, clip, clipEnergy, lag);
    if (score > best.score) {
      best = {score, lag};
    }
  }
  const int64_t around = best.at;
  for (int64_t lag = std::max(first, around - kStride); lag <= std::min(last, around + kStride);
       ++lag) {
    const double score = Correlation(recording, clip, clipEnergy, lag);
    if (score > best.score) {
      best = {score, lag};
    }
  }
  return best;
}

struct Event {
  int64_t frame;
  std::string name;
  bool success;
};

std::vector<Event> Events(const std::string& stream) {
  static const std::regex line(
      R"re(\{"frame":(\d+),"event":"(\w+)"(,"isSuccess":(true|false))?)re");
  std::vector<Event> events;
  for (std::sregex_iterator it(stream.begin(), stream.end(), line), end; it != end; ++it) {
    events.push_back({std::stoll((*it)[1]), (*it)[2], (*it)[4] == "true"});
  }
  return events;
}

// A level of nine seconds whose cases come fast and half of them outlawed, played by the game
// itself with random answers while OpenAL Soft writes what it plays into a file; sound keeps
// real time, so the level is short.
class FeedbackSoundsCliTest : public ::testing::Test {
 protected:
  static constexpr int64_t kSamplesPerFrame = content::kSoundRate / 60;

  void SetUp() override {
    folder = fs::temp_directory_path() /
             (std::string("beltscan-feedback-sounds-") + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::copy(BELTSCAN_ASSETS, folder / "assets", fs::copy_options::recursive);
    std::ofstream(folder / "assets" / "config" / "levels.json")
        << R"({"Levels": [{"Time": {"Min": 9, "Max": 9}, "BoxTotalItems": {"Min": 2, "Max": 3},
  "OutlawChance": {"Min": 0.5, "Max": 0.5}, "OutlawMaxBoxInterval": {"Min": 2, "Max": 2},
  "OutlawTypesCount": {"Min": 1, "Max": 1}, "Speed": {"Min": 3, "Max": 3},
  "BoxDistance": {"Min": 1.2, "Max": 1.2}}],
 "SuccessTimeout": 0.8, "FailTimeout": 1.6, "SuccessPoints": 10, "FailPoints": -5})";
    std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = mono\n"
                                             "sample-type = int16\nfrequency = 44100\n"
                                             "dither = false\n[wave]\nfile = "
                                          << (folder / "out.wav").string() << "\n";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Plays the level; answers the event stream, and the recording in `recording`.
  std::string Play() {
    const std::string command =
        "ALSOFT_CONF=" + (folder / "alsoft.conf").string() + " " + BELTSCAN_BINARY +
        " --headless --audio --autoplay --policy random --levels 1 --reaction 0.5 --seed 3"
        " --assets " +
        (folder / "assets").string() + " --data-dir " + (folder / "data").string() + " >" +
        (folder / "events.txt").string() + " 2>" + (folder / "err.txt").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(folder / "err.txt");
    recording = WaveSamples(folder / "out.wav");
    return ReadFile(folder / "events.txt");
  }

  fs::path folder;
  std::vector<int16_t> recording;
};

TEST_F(FeedbackSoundsCliTest, EachEventOfTheLevelIsHeardAtItsFrame) {
  const std::vector<Event> events = Events(Play());
  ASSERT_FALSE(recording.empty()) << ReadFile(folder / "err.txt");
  const auto started = std::find_if(events.begin(), events.end(),
                                    [](const Event& e) { return e.name == "LevelStarted"; });
  const auto finished = std::find_if(events.begin(), events.end(),
                                     [](const Event& e) { return e.name == "LevelFinished"; });
  ASSERT_NE(started, events.end());
  ASSERT_NE(finished, events.end());

  // The press on START clicks in the frame the level starts: it fixes where frame 0 lies in the
  // recording, whatever the device's delay.
  // Nothing sounds before it: the recording is silent up to its first sample.
  const auto first = std::find_if(recording.begin(), recording.end(), [](int16_t v) { return v; });
  ASSERT_NE(first, recording.end()) << "nothing was heard";
  const int64_t onset = first - recording.begin();
  const Match click = BestMatch(recording, content::MakeClick()->Samples(), onset - 64, onset + 64);
  ASSERT_GT(click.score, 0.95);
  int64_t zero = click.at - started->frame * kSamplesPerFrame;

  struct Expected {
    int64_t frame;
    std::shared_ptr<const engine::AudioClip> clip;
    bool heard;
  };
  std::vector<Expected> expected;
  int answers[2] = {0, 0};
  for (auto e = started; e != events.end(); ++e) {
    if (e->name == "AwaitPlayerDecision" && e < finished) {
      expected.push_back({e->frame, content::MakeArrival(), true});
    } else if (e->name == "PlayerAnswerResult") {
      expected.push_back(
          {e->frame, e->success ? content::MakeCoin() : content::MakeUnavailable(), true});
      answers[e->success ? 1 : 0] += 1;
    }
  }
  // Random answers to half-outlawed cases: both kinds are heard.
  ASSERT_GT(answers[0], 0);
  ASSERT_GT(answers[1], 0);
  for (int64_t second = 1; second <= 5; ++second) {
    expected.push_back({finished->frame - 60 * second, content::MakeCountdown(), true});
  }
  // The countdown is the level's last seconds only: a second earlier there is no tick.
  expected.push_back({finished->frame - 60 * 6, content::MakeCountdown(), false});
  expected.push_back({finished->frame, content::MakeLevelEnd(), true});
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Expected& a, const Expected& b) { return a.frame < b.frame; });

  int64_t lastFrame = started->frame;
  for (const Expected& sound : expected) {
    // A few frames either way, as the device mixes in blocks. A loaded machine can fall behind
    // real time and then catch up: up to a third of the frames since the sound found last, which
    // carries the alignment on to the next.
    const int64_t at = zero + sound.frame * kSamplesPerFrame;
    const int64_t slack = (5 + (sound.frame - lastFrame) / 3) * kSamplesPerFrame;
    // Its first tenth of a second tells a clip apart, and keeps the search short.
    const std::vector<int16_t>& samples = sound.clip->Samples();
    const std::vector<int16_t> head(samples.begin(),
                                    samples.begin() + std::min<size_t>(samples.size(), 4410));
    const Match found = BestMatch(recording, head, at - slack, at + slack);
    if (!sound.heard) {
      EXPECT_LT(found.score, 0.5) << sound.clip->Name() << " at frame " << sound.frame;
      continue;
    }
    // Another sound may overlap it a little; a clip that is not there scores below 0.5.
    EXPECT_GT(found.score, 0.7) << sound.clip->Name() << " at frame " << sound.frame << " (best "
                                << (found.at - zero) / double(kSamplesPerFrame) << ")";
    if (found.score > 0.7) {
      zero = found.at - sound.frame * kSamplesPerFrame;
      lastFrame = sound.frame;
    }
  }
}

TEST_F(FeedbackSoundsCliTest, WithSoundSwitchedOffTheWholeLevelIsSilent) {
  std::ofstream(folder / "data" / "prefs.json") << "{\"SoundOn\": 1}\n";
  const std::string stream = Play();
  ASSERT_NE(stream.find("\"event\":\"LevelFinished\""), std::string::npos) << stream;
  ASSERT_NE(stream.find("\"event\":\"PlayerAnswerResult\""), std::string::npos) << stream;
  ASSERT_FALSE(recording.empty()) << "the device ran: " << ReadFile(folder / "err.txt");
  EXPECT_TRUE(std::all_of(recording.begin(), recording.end(), [](int16_t s) { return s == 0; }));
}

}  // namespace
