#pragma once

#include <filesystem>
#include <memory>

#include "app/lib/platform_plugins.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/analytics/analytics.hpp"
#include "plugins/app_events/app_events.hpp"
#include "plugins/browser/system_browser.hpp"
#include "plugins/haptics/haptics.hpp"
#include "plugins/network/network_state.hpp"
#include "plugins/notifications/local_notifications.hpp"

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
  ~DesktopPlugins() override;
  DesktopPlugins(const DesktopPlugins&) = delete;
  DesktopPlugins& operator=(const DesktopPlugins&) = delete;

  plugins::DesktopAdNetwork& AdNetwork() const override { return *_adNetwork; }

 private:
  std::shared_ptr<plugins::DesktopAdNetwork> _adNetwork;
  std::shared_ptr<plugins::IAdNetwork> _previousAdNetwork;
  std::shared_ptr<plugins::INetworkState> _previousNetworkState;
  std::shared_ptr<plugins::ILocalNotifications> _previousNotifications;
  std::shared_ptr<plugins::IAnalytics> _previousAnalytics;
  std::shared_ptr<plugins::IAppEvents> _previousAppEvents;
  std::shared_ptr<plugins::IHaptics> _previousHaptics;
  std::shared_ptr<plugins::ISystemBrowser> _previousBrowser;
};

}  // namespace app
