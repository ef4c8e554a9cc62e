#include "app/lib/desktop_plugins.hpp"

#include "plugins/analytics/local_analytics.hpp"
#include "plugins/app_events/local_app_events.hpp"
#include "plugins/browser/desktop_browser.hpp"
#include "plugins/event_log/event_log.hpp"
#include "plugins/haptics/desktop_haptics.hpp"
#include "plugins/network/linux_network_state.hpp"
#include "plugins/notifications/desktop_notifications.hpp"

namespace app {

DesktopPlugins::DesktopPlugins(const std::filesystem::path& dataFolder) {
  auto log = std::make_shared<plugins::FileEventLog>(dataFolder / kEventLogFile);
  _previousAnalytics = plugins::PluginSlot<plugins::IAnalytics>::Install(
      std::make_shared<plugins::LocalAnalytics>(log));
  _previousAppEvents = plugins::PluginSlot<plugins::IAppEvents>::Install(
      std::make_shared<plugins::LocalAppEvents>(log));
  _previousHaptics =
      plugins::PluginSlot<plugins::IHaptics>::Install(std::make_shared<plugins::DesktopHaptics>());
  _previousBrowser = plugins::PluginSlot<plugins::ISystemBrowser>::Install(
      std::make_shared<plugins::DesktopBrowser>());
  _adNetwork = std::make_shared<plugins::DesktopAdNetwork>();
  _previousAdNetwork = plugins::PluginSlot<plugins::IAdNetwork>::Install(_adNetwork);
  _previousNetworkState = plugins::PluginSlot<plugins::INetworkState>::Install(
      std::make_shared<plugins::LinuxNetworkState>());
  _previousNotifications = plugins::PluginSlot<plugins::ILocalNotifications>::Install(
      std::make_shared<plugins::DesktopNotifications>());
}

std::unique_ptr<PlatformPlugins> PlatformPlugins::Install(const std::filesystem::path& dataFolder) {
  return std::make_unique<DesktopPlugins>(dataFolder);
}

DesktopPlugins::~DesktopPlugins() {
  plugins::PluginSlot<plugins::IAnalytics>::Install(std::move(_previousAnalytics));
  plugins::PluginSlot<plugins::IAppEvents>::Install(std::move(_previousAppEvents));
  plugins::PluginSlot<plugins::IHaptics>::Install(std::move(_previousHaptics));
  plugins::PluginSlot<plugins::ISystemBrowser>::Install(std::move(_previousBrowser));
  plugins::PluginSlot<plugins::IAdNetwork>::Install(std::move(_previousAdNetwork));
  plugins::PluginSlot<plugins::INetworkState>::Install(std::move(_previousNetworkState));
  plugins::PluginSlot<plugins::ILocalNotifications>::Install(std::move(_previousNotifications));
}

}  // namespace app
