#pragma once

#include <filesystem>
#include <memory>

#include "app/lib/platform_plugins.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/analytics/local_analytics.hpp"
#include "plugins/app_events/local_app_events.hpp"
#include "plugins/browser/desktop_browser.hpp"
#include "plugins/event_log/event_log.hpp"
#include "plugins/haptics/desktop_haptics.hpp"
#include "plugins/network/linux_network_state.hpp"
#include "plugins/notifications/desktop_notifications.hpp"
#include "plugins/plugin_slot.hpp"

namespace app {

// The desktop's stand-ins of the platform's plugins, installed for the life of a game session
// and replaced by what was installed before when it ends: the reporting services write their
// events to kEventLogFile in the data folder, the ad network shows its videos through the app's
// overlay, notifications are kept, the network state is the Linux system's, the browser is the
// desktop's opener and the haptics are the desktop's (none).
class DesktopPlugins : public PlatformPlugins {
 public:
  static constexpr const char* kEventLogFile = "analytics.jsonl";

  explicit DesktopPlugins(const std::filesystem::path& dataFolder);

  plugins::DesktopAdNetwork& AdNetwork() const override { return *_adNetwork; }

 private:
  std::shared_ptr<plugins::FileEventLog> _log;
  plugins::ScopedPlugin<plugins::LocalAnalytics> _analytics;
  plugins::ScopedPlugin<plugins::LocalAppEvents> _appEvents;
  plugins::ScopedPlugin<plugins::DesktopHaptics> _haptics;
  plugins::ScopedPlugin<plugins::DesktopBrowser> _browser;
  plugins::ScopedPlugin<plugins::DesktopAdNetwork> _adNetwork;
  plugins::ScopedPlugin<plugins::LinuxNetworkState> _networkState;
  plugins::ScopedPlugin<plugins::DesktopNotifications> _notifications;
};

}  // namespace app
