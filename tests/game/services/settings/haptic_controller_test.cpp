/*
 * Checks which plugin call each kind of haptic feedback leads to, with one table run under three
 * conditions: a device with haptics, one without, and haptics switched off in the settings. Each
 * test puts a recording double in the haptics slot, creates the settings manager and then calls
 * UseHaptic, which takes both the switch and the device's support into account. The desktop plugin
 * is checked on its own.
 */
#include "game/services/settings/haptic_controller.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/services/settings/settings_fixture.hpp"
#include "plugins/haptics/desktop_haptics.hpp"
#include "plugins/haptics/recording_haptics.hpp"
#include "plugins/plugin_slot.hpp"

namespace {

struct HapticCase {
  HapticList feedback;
  const char* supported;    // the plugin call on a device with haptics
  const char* unsupported;  // what happens without ("" for nothing)
};

// SettingsFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HapticTableTest : public testing_support::SettingsFixture,
                        public ::testing::WithParamInterface<HapticCase> {};

TEST_P(HapticTableTest, WithSupportThePluginIsCalledAsTheTableSays) {
  plugins::ScopedPlugin<plugins::RecordingHaptics> haptics(true);
  Create();
  HapticController::UseHaptic(GetParam().feedback);
  EXPECT_EQ(haptics->Calls(), (std::vector<std::string>{GetParam().supported}));
}

TEST_P(HapticTableTest, WithoutSupportOnlyTheStrongestKindsVibrate) {
  plugins::ScopedPlugin<plugins::RecordingHaptics> haptics(false);
  Create();
  HapticController::UseHaptic(GetParam().feedback);
  // An empty entry in the table means no call at all, so it must become an empty list and not a
  // list holding one empty string.
  const std::string expected = GetParam().unsupported;
  EXPECT_EQ(haptics->Calls(),
            expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
}

// The stored value 1 means off, and it has to be written before Create because the manager reads
// it when it is made. The second double repeats the check for a device without support, where a
// plain vibration could otherwise slip through.
TEST_P(HapticTableTest, WithHapticsOffNothingIsCalled) {
  plugins::ScopedPlugin<plugins::RecordingHaptics> haptics(true);
  engine.Store().SetInt("HapticOn", 1);
  Create();
  HapticController::UseHaptic(GetParam().feedback);
  plugins::ScopedPlugin<plugins::RecordingHaptics> unsupported(false);
  HapticController::UseHaptic(GetParam().feedback);
  EXPECT_TRUE(haptics->Calls().empty());
  EXPECT_TRUE(unsupported->Calls().empty());
}

// ImpactHeavyWithoutVibro makes the same call as ImpactHeavy on a device with haptics; they differ
// only without support, where the first stays still and the second vibrates.
INSTANTIATE_TEST_SUITE_P(
    Feedback, HapticTableTest,
    ::testing::Values(HapticCase{HapticList::NotificationSuccess, "notification success", ""},
                      HapticCase{HapticList::NotificationWarning, "notification warning", ""},
                      HapticCase{HapticList::NotificationError, "notification error", "vibrate"},
                      HapticCase{HapticList::ImpactLight, "impact light", ""},
                      HapticCase{HapticList::ImpactMedium, "impact medium", ""},
                      HapticCase{HapticList::ImpactHeavy, "impact heavy", "vibrate"},
                      HapticCase{HapticList::Selection, "selection", ""},
                      HapticCase{HapticList::ImpactHeavyWithoutVibro, "impact heavy", ""}));

// Two vibrations leave one log entry in total, which also shows that asking for support logs
// nothing.
TEST(DesktopHapticsTest, ReportsNoSupportAndSaysOnceThatItCannotVibrate) {
  engine::LogCapture log;
  plugins::DesktopHaptics haptics;
  EXPECT_FALSE(haptics.IsSupported());
  haptics.Vibrate();
  haptics.Vibrate();
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "cannot vibrate"));
}

}  // namespace
