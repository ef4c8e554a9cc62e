#pragma once

#include <memory>

#include "app/lib/platform_plugins.hpp"
#include "plugins/ads/ad_network.hpp"
#include "plugins/analytics/analytics.hpp"
#include "plugins/app_events/app_events.hpp"
#include "plugins/browser/system_browser.hpp"
#include "plugins/haptics/haptics.hpp"
#include "plugins/network/network_state.hpp"
#include "plugins/notifications/local_notifications.hpp"

namespace app {

// The browser's plugins: the page's vibration (navigator.vibrate, where the phone has it), its
// online state (navigator.onLine), addresses opened in a new tab; the reporting services keep
// their events in memory and the ad network and notifications are the platform-free stand-ins
// of the desktop (a page has no ad network or notification centre of its own here).
class WebPlugins : public PlatformPlugins {
 public:
  WebPlugins();
  ~WebPlugins() override;
  WebPlugins(const WebPlugins&) = delete;
  WebPlugins& operator=(const WebPlugins&) = delete;

  plugins::DesktopAdNetwork& AdNetwork() const override { return *_adNetwork; }

 private:
  std::shared_ptr<plugins::IAnalytics> _previousAnalytics;
  std::shared_ptr<plugins::IAppEvents> _previousAppEvents;
  std::shared_ptr<plugins::IHaptics> _previousHaptics;
  std::shared_ptr<plugins::ISystemBrowser> _previousBrowser;
  std::shared_ptr<plugins::DesktopAdNetwork> _adNetwork;
  std::shared_ptr<plugins::IAdNetwork> _previousAdNetwork;
  std::shared_ptr<plugins::INetworkState> _previousNetworkState;
  std::shared_ptr<plugins::ILocalNotifications> _previousNotifications;
};

}  // namespace app
