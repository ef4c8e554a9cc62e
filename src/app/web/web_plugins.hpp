#pragma once

#include <memory>
#include <string>

#include "app/lib/platform_plugins.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/analytics/local_analytics.hpp"
#include "plugins/app_events/local_app_events.hpp"
#include "plugins/browser/system_browser.hpp"
#include "plugins/event_log/event_log.hpp"
#include "plugins/haptics/haptics.hpp"
#include "plugins/network/network_state.hpp"
#include "plugins/notifications/desktop_notifications.hpp"
#include "plugins/plugin_slot.hpp"

namespace app {

// The page's vibration call (navigator.vibrate), where the browser has one (phones); elsewhere
// it reports no support and does nothing.
class WebHaptics : public plugins::IHaptics {
 public:
  bool IsSupported() const override;
  void Notification(plugins::HapticNotification kind) override;
  void Impact(plugins::HapticImpact strength) override;
  void Selection() override;
  void Vibrate() override;
};

// Addresses opened in a new tab that cannot reach back into the game's page (noopener).
class WebBrowser : public plugins::ISystemBrowser {
 public:
  bool Open(const std::string& url) override;
};

// Online or not, as the page's online and offline events last said (the page knows nothing of
// the kind of network). A change is logged once.
class WebNetworkState : public plugins::INetworkState {
 public:
  WebNetworkState();
  plugins::NetworkReachability InternetReachability() override;

 private:
  bool _online = true;
};

// The browser's plugins, installed for the life of a game session: the three above; the
// reporting services keep their events in memory and the ad network and notifications are the
// platform-free stand-ins of the desktop (a page has no ad network or notification centre of its
// own here).
class WebPlugins : public PlatformPlugins {
 public:
  WebPlugins();

  plugins::DesktopAdNetwork& AdNetwork() const override { return *_adNetwork; }

 private:
  std::shared_ptr<plugins::MemoryEventLog> _log;
  plugins::ScopedPlugin<plugins::LocalAnalytics> _analytics;
  plugins::ScopedPlugin<plugins::LocalAppEvents> _appEvents;
  plugins::ScopedPlugin<WebHaptics> _haptics;
  plugins::ScopedPlugin<WebBrowser> _browser;
  plugins::ScopedPlugin<plugins::DesktopAdNetwork> _adNetwork;
  plugins::ScopedPlugin<WebNetworkState> _networkState;
  plugins::ScopedPlugin<plugins::DesktopNotifications> _notifications;
};

}  // namespace app
