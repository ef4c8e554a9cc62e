/*
 * Checks the analytics and app-events services at three levels: the lines they append to a shared
 * event log, the slot that decides which implementation Analytics() and AppEvents() return, and
 * the host object that reports its own creation. The file tests work in a temporary folder, while
 * the others use recording or in-memory implementations. Slots are shared by the whole process, so
 * a test that replaces a plugin puts the earlier one back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/log.hpp"
#include "engine/template_store.hpp"
#include "plugins/analytics/analytics_host.hpp"
#include "plugins/analytics/local_analytics.hpp"
#include "plugins/analytics/recording_analytics.hpp"
#include "plugins/app_events/local_app_events.hpp"
#include "plugins/app_events/recording_app_events.hpp"
#include "plugins/event_log/event_log.hpp"

namespace {

namespace fs = std::filesystem;

// Gives a test its own folder, named after the process id and the test, so that test processes
// running side by side do not write into each other's logs.
class EventLogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("beltscan-events-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would add its old lines to the
    // count; removing a missing folder is no error.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A file that can't be opened gives an empty list, which the caller's check of the line count
  // then reports.
  static std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }
  fs::path dir;
};

TEST_F(EventLogFileTest, BothServicesAppendOneJsonObjectPerCallInOrder) {
  // Neither dir nor nested exists at this point, so the log has to create the folders itself.
  const fs::path file = dir / "nested" / "analytics.jsonl";
  auto log = std::make_shared<plugins::FileEventLog>(file);
  plugins::LocalAnalytics analytics(log);
  plugins::LocalAppEvents appEvents(log);

  analytics.Initialize();
  int completions = 0;
  EXPECT_FALSE(appEvents.IsInitialized());
  // The completion runs inside Init and logs a call of its own. Init must write its line first, or
  // ActivateApp would come before it in the file.
  appEvents.Init([&] {
    ++completions;
    appEvents.ActivateApp();
  });
  EXPECT_TRUE(appEvents.IsInitialized());
  analytics.HostCreated();

  const std::vector<std::string> lines = ReadLines(file);
  // Stops the test on a wrong count, because the loop below uses the line index to read expected.
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> expected = {{"analytics", "Initialize"},
                                                                     {"app_events", "Init"},
                                                                     {"app_events", "ActivateApp"},
                                                                     {"analytics", "HostCreated"}};
  for (size_t i = 0; i < lines.size(); ++i) {
    const nlohmann::json line = nlohmann::json::parse(lines[i]);
    EXPECT_EQ(line.at("service"), expected[i].first) << lines[i];
    EXPECT_EQ(line.at("event"), expected[i].second) << lines[i];
    const std::string time = line.at("time");
    // A UTC time to the second, in the form YYYY-MM-DDTHH:MM:SSZ, has 20 characters.
    EXPECT_EQ(time.size(), 20u) << time;
    EXPECT_EQ(time.back(), 'Z') << time;
  }
  EXPECT_EQ(completions, 1);
}

TEST_F(EventLogFileTest, AnUnwritableFileCostsTheLinesAndOneWarning) {
  // The log's path is a folder, so no line can be written.
  fs::create_directories(dir / "analytics.jsonl");
  engine::LogCapture capture;
  plugins::LocalAnalytics analytics(
      std::make_shared<plugins::FileEventLog>(dir / "analytics.jsonl"));
  analytics.Initialize();
  // The second failed write must stay silent: two calls, one warning.
  analytics.Initialize();
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "analytics.jsonl"));
}

TEST(PluginSlotTest, AScopedPluginIsInstalledForItsScopeOnly) {
  plugins::IAnalytics& before = plugins::Analytics();
  {
    plugins::ScopedPlugin<plugins::RecordingAnalytics> recording;
    EXPECT_EQ(&plugins::Analytics(), recording.Get().get());
    plugins::Analytics().Initialize();
    EXPECT_EQ(recording->InitializeCount(), 1);
    {
      plugins::ScopedPlugin<plugins::RecordingAnalytics> inner;
      EXPECT_EQ(&plugins::Analytics(), inner.Get().get());
    }
    // Leaving the inner scope must bring back the outer recording, not the plugin from before
    // both.
    EXPECT_EQ(&plugins::Analytics(), recording.Get().get());
  }
  EXPECT_EQ(&plugins::Analytics(), &before);
}

TEST(PluginSlotTest, WithoutAnInstalledPluginTheServicesKeepTheirEventsInMemory) {
  // Installing null empties the slot and returns what was there, which the last line of the test
  // installs again.
  auto previous = plugins::PluginSlot<plugins::IAppEvents>::Install(nullptr);
  plugins::IAppEvents& fallback = plugins::AppEvents();
  auto* local = dynamic_cast<plugins::LocalAppEvents*>(&fallback);
  ASSERT_NE(local, nullptr);
  fallback.ActivateApp();
  const auto* memory = dynamic_cast<const plugins::MemoryEventLog*>(&local->Log());
  ASSERT_NE(memory, nullptr);
  ASSERT_EQ(memory->Lines().size(), 1u);
  // The quotes are part of the search, so the name has to stand as a whole JSON string.
  EXPECT_NE(memory->Lines()[0].find("\"ActivateApp\""), std::string::npos);
  plugins::PluginSlot<plugins::IAppEvents>::Install(previous);
}

TEST(RecordingAppEventsTest, InitCompletesOnlyWhenTheTestSaysSo) {
  plugins::RecordingAppEvents appEvents;
  int completions = 0;
  appEvents.Init([&] { ++completions; });
  EXPECT_FALSE(appEvents.IsInitialized());
  EXPECT_EQ(completions, 0);
  appEvents.CompleteInit();
  EXPECT_TRUE(appEvents.IsInitialized());
  EXPECT_EQ(completions, 1);
  // Completing again must not run the callback a second time.
  appEvents.CompleteInit();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(appEvents.Calls(), std::vector<std::string>{"Init"});
}

TEST(AnalyticsHostTest, TheHostOutlivesSceneLoadsAndReportsOncePerCreation) {
  plugins::ScopedPlugin<plugins::RecordingAnalytics> analytics;
  engine::Engine engine;
  engine::TemplateStore store(engine);
  engine::GameObject& hostTemplate = plugins::RegisterAnalyticsHostTemplate(store);
  // Registering twice in one store must return the same template, not a second copy.
  EXPECT_EQ(&plugins::RegisterAnalyticsHostTemplate(store), &hostTemplate);
  EXPECT_EQ(store.Find(plugins::kAnalyticsHostTemplate), &hostTemplate);
  // Registering the template must not count as creating a host.
  EXPECT_EQ(analytics->HostCount(), 0);

  bool created = false;
  engine.RegisterScene("Game", [&](engine::Engine&) {
    // The scene function runs on both loads but instantiates only on the first, so a host found
    // after the second load has to be the one that survived it.
    if (!created) {
      created = true;
      // glm::quat takes w first, so this is the identity rotation.
      engine::Instantiate(hostTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
  });
  engine.LoadScene("Game");
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(analytics->HostCount(), 1);
  engine.LoadScene("Game");
  engine.Step(1.0f / 60.0f);
  engine.Step(1.0f / 60.0f);

  auto* host = engine.FindObjectOfType<plugins::AnalyticsHost>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(&host->GetGameObject().GetScene(), &engine.PersistentScene());
  EXPECT_EQ(analytics->HostCount(), 1);
}

}  // namespace
