#include <string>
#include <vector>

#include "engine/stored_settings.hpp"
#include "plugins/haptics/recording_haptics.hpp"
#include "plugins/plugin_slot.hpp"
#include "scripted_level.hpp"

namespace extras_test {
namespace {

struct HapticsCase {
  const char* name;
  bool switchedOn;
  bool supported;
  // The call the press on START makes, and a right and a wrong answer ("" for none).
  const char* start;
  const char* right;
  const char* wrong;
};

void PrintTo(const HapticsCase& c, std::ostream* out) {
  *out << c.name;
}

class AnswerHapticsTest : public ScriptedLevelTest,
                          public ::testing::WithParamInterface<HapticsCase> {};

TEST_P(AnswerHapticsTest, EachJudgedAnswerTapsAsTheSwitchAndTheDeviceAllow) {
  const HapticsCase& c = GetParam();
  Begin([&] { engine::Prefs::SetInt("HapticOn", c.switchedOn ? 0 : 1); });
  // After the session's own plugins, so the level's taps come here.
  plugins::ScopedPlugin<plugins::RecordingHaptics> haptics(c.supported);
  ASSERT_TRUE(RunUntil([&] { return Answers().size() >= 12; }));

  std::vector<std::string> expected;
  if (*c.start != '\0') {
    expected.push_back(c.start);
  }
  for (const Answer& a : Answers()) {
    const std::string call = a.success ? c.right : c.wrong;
    if (!call.empty()) {
      expected.push_back(call);
    }
  }
  EXPECT_EQ(haptics->Calls(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Feedback, AnswerHapticsTest,
    ::testing::Values(HapticsCase{"PatternedFeedback", true, true, "impact light", "impact light",
                                  "impact heavy"},
                      // Without patterns only the strong tap is felt, as the plain vibration.
                      HapticsCase{"PlainVibration", true, false, "", "", "vibrate"},
                      HapticsCase{"SwitchedOff", false, true, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace extras_test
