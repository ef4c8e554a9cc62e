#pragma once

#include <filesystem>
#include <memory>

#include "plugins/analytics/analytics.hpp"
#include "plugins/app_events/app_events.hpp"

namespace app {

// The desktop's stand-ins of the platform's plugins, installed for the life of a game session
// and replaced by what was installed before when it ends. The reporting services write their
// events to kEventLogFile in the data folder.
class DesktopPlugins {
 public:
  static constexpr const char* kEventLogFile = "analytics.jsonl";

  explicit DesktopPlugins(const std::filesystem::path& dataFolder);
  ~DesktopPlugins();
  DesktopPlugins(const DesktopPlugins&) = delete;
  DesktopPlugins& operator=(const DesktopPlugins&) = delete;

 private:
  std::shared_ptr<plugins::IAnalytics> _previousAnalytics;
  std::shared_ptr<plugins::IAppEvents> _previousAppEvents;
};

}  // namespace app
