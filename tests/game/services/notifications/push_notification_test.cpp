/*
 * Checks that pausing the application schedules a fixed set of reminders and that resuming
 * withdraws them. A recording double stands in the notifications slot while the engine is told to
 * pause and resume, and the tests compare the calls it wrote down. The service is created by the
 * scene builder but lives in the persistent scene, so loading the scene again must not add a
 * second one. The desktop implementation is checked separately, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/services/notifications/push_notification.hpp"
#include "plugins/notifications/desktop_notifications.hpp"
#include "plugins/notifications/recording_notifications.hpp"

namespace {

class PushNotificationTest : public ::testing::Test {
 protected:
  // LoadScene alone does not finish the load; the step does, and from then on the service exists
  // and can hear the pause.
  PushNotificationTest() {
    engine.RegisterScene("Game", [](engine::Engine&) { PushNotification::Instance(); });
    engine.LoadScene("Game");
    engine.Step(0.016f);
  }
  // Declared before the engine, so the double is in place when the engine is built and is still
  // there while the engine is destroyed.
  plugins::ScopedPlugin<plugins::RecordingNotifications> notifications;
  // A fixed seed makes the drawn ids the same in every run, so the checks that two ids differ
  // cannot fail now and then by chance.
  engine::Engine engine{[] {
    engine::EngineOptions options;
    options.seed = 12;
    return options;
  }()};
};

// The cancel has to come before the sends; after them it would withdraw the new reminders as well.
TEST_F(PushNotificationTest, APauseCancelsThenBuildsTheFourRemindersInOrder) {
  engine.SetApplicationPaused(true);
  ASSERT_EQ(notifications->Calls(),
            (std::vector<std::string>{"CancelAll", "SendCustom", "SendCustom", "SendCustom",
                                      "SendCustom"}));
  struct Row {
    std::string title;
    std::string text;
    double milliseconds;
  };
  // Delays are in milliseconds: 3600000 is one hour, 86400000 one day, 259200000 three days and
  // 604800000 seven days. Texts are compared exactly, including the space that opens the third
  // message.
  const std::vector<Row> rows = {
      {"Let\xE2\x80\x99s catch some animals!", "Your dog is waiting for you!", 3600000.0},
      {"Where are you?", "The weather is perfect to herd your cattle.", 86400000.0},
      {"What does the fox say?", " It's time to scare all foxes", 259200000.0},
      {"Come back!", "Your dog miss you!", 604800000.0},
  };
  const auto& sent = notifications->Sent();
  ASSERT_EQ(sent.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const plugins::NotificationParams& n = sent[i];
    EXPECT_EQ(n.Title, rows[i].title) << i;
    EXPECT_EQ(n.Message, rows[i].text) << i;
    EXPECT_EQ(n.Delay.count(), rows[i].milliseconds) << i;
    EXPECT_EQ(n.Ticker, "Ticker");
    EXPECT_TRUE(n.Sound);
    EXPECT_TRUE(n.Vibrate);
    EXPECT_TRUE(n.Light);
    EXPECT_EQ(n.SmallIcon, plugins::NotificationIcon::Clock);
    // Colour channels run from 0 to 1, so they are scaled back to 0 to 255 here. The float
    // comparison allows for the rounding of that division and multiplication.
    EXPECT_FLOAT_EQ(n.SmallIconColor.r * 255.0f, 233.0f);
    EXPECT_FLOAT_EQ(n.SmallIconColor.g * 255.0f, 145.0f);
    EXPECT_FLOAT_EQ(n.SmallIconColor.b * 255.0f, 52.0f);
    EXPECT_EQ(n.SmallIconColor.a, 1.0f);
    EXPECT_EQ(n.LargeIcon, "main_icon");
    EXPECT_GE(n.Id, 0);
    // The upper bound is one below the largest 32-bit signed integer, as with a draw whose upper
    // end is excluded.
    EXPECT_LE(n.Id, 2147483646);
  }
  EXPECT_NE(sent[0].Id, sent[1].Id);
}

// The double keeps its sent list when a cancel arrives, so the second pause appends to it. Entries
// i and i + 4 are the same reminder from two pauses: same delay, new id.
TEST_F(PushNotificationTest, AResumeOnlyCancelsAndEachPauseDrawsNewIds) {
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(notifications->Calls().back(), "CancelAll");
  EXPECT_EQ(notifications->CancelCount(), 2);
  EXPECT_EQ(notifications->Sent().size(), 4u);
  engine.SetApplicationPaused(true);
  ASSERT_EQ(notifications->Sent().size(), 8u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NE(notifications->Sent()[i].Id, notifications->Sent()[i + 4].Id);
    EXPECT_EQ(notifications->Sent()[i].Delay, notifications->Sent()[i + 4].Delay);
  }
}

// With the load in the constructor the scene is built three times. If each build had left a
// service behind, one pause would send twelve reminders instead of four.
TEST_F(PushNotificationTest, OneReminderServiceForTheWholeRun) {
  engine.LoadScene("Game");
  engine.Step(0.016f);
  engine.LoadScene("Game");
  engine.Step(0.016f);
  engine.SetApplicationPaused(true);
  EXPECT_EQ(notifications->Sent().size(), 4u);
  EXPECT_EQ(&PushNotification::Instance()->GetGameObject().GetScene(), &engine.PersistentScene());
}

// The clock is read before and after sending, so the due time must lie between those two readings
// plus one hour, however slowly the test runs. Sending the same notification twice keeps two
// entries.
TEST(DesktopNotificationsTest, KeepsWhatIsScheduledUntilEverythingIsCancelled) {
  plugins::DesktopNotifications desktop;
  plugins::NotificationParams hour;
  hour.Title = "Come back!";
  hour.Delay = plugins::TimeSpan(3600000.0);
  const auto before = std::chrono::system_clock::now();
  desktop.SendCustom(hour);
  desktop.SendCustom(hour);
  ASSERT_EQ(desktop.PendingNotifications().size(), 2u);
  const auto due = desktop.PendingNotifications()[0].due;
  EXPECT_GE(due, before + std::chrono::hours(1));
  EXPECT_LE(due, std::chrono::system_clock::now() + std::chrono::hours(1));
  EXPECT_EQ(desktop.PendingNotifications()[0].notification.Title, "Come back!");
  desktop.CancelAllNotifications();
  EXPECT_TRUE(desktop.PendingNotifications().empty());
}

}  // namespace
