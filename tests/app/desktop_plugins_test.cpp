/*
 * Runs a short headless session and checks that its analytics go to a log in the data folder and
 * that the plugins in force before it are back once it ends. The log is read after the session is
 * destroyed, then reduced to names of the form service.event, which are searched and counted.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/lib/desktop_plugins.hpp"
#include "app/lib/game_session.hpp"
#include "plugins/analytics/local_analytics.hpp"

namespace {

namespace fs = std::filesystem;

TEST(DesktopPluginsTest, AGameSessionReportsToTheEventLogInItsDataFolderOnly) {
  const fs::path data =
      fs::temp_directory_path() / ("beltscan-plugins-" + std::to_string(getpid()));
  fs::remove_all(data);
  // Remembered before the session installs its own, to be compared by address at the end.
  plugins::IAnalytics& before = plugins::Analytics();
  {
    app::Options options;
    options.headless = true;
    options.seed = 3;
    options.dataDir = data;
    options.assetsDir = BELTSCAN_ASSETS;
    options.quiet = true;
    std::ostringstream out;
    app::GameSession session(options, out);
    EXPECT_NE(dynamic_cast<plugins::LocalAnalytics*>(&plugins::Analytics()), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
      session.BeforeFrame();
      session.GetEngine().Step(1.0f / 60.0f);
    }
    // A return from the background reports the activation again.
    session.GetEngine().SetApplicationPaused(true);
    session.GetEngine().SetApplicationPaused(false);
  }
  // The session's plugins go with it.
  EXPECT_EQ(&plugins::Analytics(), &before);

  std::ifstream in(data / app::DesktopPlugins::kEventLogFile);
  ASSERT_TRUE(in) << "no event log in the data folder";
  std::vector<std::string> events;
  // Each line of the log is a JSON object of its own, so one that does not parse throws and fails
  // the test.
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    events.push_back(entry.at("service").get<std::string>() + "." +
                     entry.at("event").get<std::string>());
  }
  EXPECT_NE(std::find(events.begin(), events.end(), "analytics.Initialize"), events.end());
  EXPECT_EQ(std::count(events.begin(), events.end(), "analytics.HostCreated"), 1);
  // Once at the start and once on the return from the pause.
  EXPECT_EQ(std::count(events.begin(), events.end(), "app_events.ActivateApp"), 2);
  fs::remove_all(data);
}

}  // namespace
