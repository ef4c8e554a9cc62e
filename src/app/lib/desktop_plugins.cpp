#include "app/lib/desktop_plugins.hpp"

#include "plugins/analytics/local_analytics.hpp"
#include "plugins/app_events/local_app_events.hpp"
#include "plugins/event_log/event_log.hpp"

namespace app {

DesktopPlugins::DesktopPlugins(const std::filesystem::path& dataFolder) {
  auto log = std::make_shared<plugins::FileEventLog>(dataFolder / kEventLogFile);
  _previousAnalytics = plugins::PluginSlot<plugins::IAnalytics>::Install(
      std::make_shared<plugins::LocalAnalytics>(log));
  _previousAppEvents = plugins::PluginSlot<plugins::IAppEvents>::Install(
      std::make_shared<plugins::LocalAppEvents>(log));
}

DesktopPlugins::~DesktopPlugins() {
  plugins::PluginSlot<plugins::IAnalytics>::Install(std::move(_previousAnalytics));
  plugins::PluginSlot<plugins::IAppEvents>::Install(std::move(_previousAppEvents));
}

}  // namespace app
