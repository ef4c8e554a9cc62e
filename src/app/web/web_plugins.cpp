#include "app/web/web_plugins.hpp"

#include <emscripten/emscripten.h>

#include "engine/log.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/analytics/local_analytics.hpp"
#include "plugins/app_events/local_app_events.hpp"
#include "plugins/event_log/event_log.hpp"
#include "plugins/notifications/desktop_notifications.hpp"

EM_JS(int, beltscan_can_vibrate, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });
EM_JS(void, beltscan_vibrate, (int ms), {
  try {
    navigator.vibrate(ms);
  } catch (e) {
  }
});
EM_JS(int, beltscan_online, (), { return navigator.onLine ? 1 : 0; });
// 1 when a tab was opened; "noopener" keeps the page out of the new tab's reach.
EM_JS(int, beltscan_open_tab, (const char* url), {
  try {
    window.open(UTF8ToString(url), "_blank", "noopener");
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace app {
namespace {

class WebHaptics : public plugins::IHaptics {
 public:
  bool IsSupported() const override { return beltscan_can_vibrate() != 0; }
  void Notification(plugins::HapticNotification kind) override {
    Buzz(kind == plugins::HapticNotification::Error ? 60 : 30);
  }
  void Impact(plugins::HapticImpact strength) override {
    Buzz(strength == plugins::HapticImpact::Heavy
             ? 40
             : (strength == plugins::HapticImpact::Medium ? 25 : 12));
  }
  void Selection() override { Buzz(8); }
  void Vibrate() override { Buzz(200); }

 private:
  static void Buzz(int ms) {
    if (beltscan_can_vibrate() != 0) {
      beltscan_vibrate(ms);
    }
  }
};

class WebBrowser : public plugins::ISystemBrowser {
 public:
  bool Open(const std::string& url) override {
    if (!plugins::IsWebAddress(url)) {
      engine::Log::Warning("browser: refused to open an address that is not http or https");
      return false;
    }
    return beltscan_open_tab(url.c_str()) != 0;
  }
};

// The page knows only whether the browser is online, not over which kind of network.
class WebNetworkState : public plugins::INetworkState {
 public:
  plugins::NetworkReachability InternetReachability() override {
    return beltscan_online() != 0 ? plugins::NetworkReachability::ReachableViaLocalAreaNetwork
                                  : plugins::NetworkReachability::NotReachable;
  }
};

}  // namespace

std::unique_ptr<PlatformPlugins> PlatformPlugins::Install(const std::filesystem::path&) {
  return std::make_unique<WebPlugins>();
}

WebPlugins::WebPlugins() {
  auto log = std::make_shared<plugins::MemoryEventLog>();
  _previousAnalytics = plugins::PluginSlot<plugins::IAnalytics>::Install(
      std::make_shared<plugins::LocalAnalytics>(log));
  _previousAppEvents = plugins::PluginSlot<plugins::IAppEvents>::Install(
      std::make_shared<plugins::LocalAppEvents>(log));
  _previousHaptics =
      plugins::PluginSlot<plugins::IHaptics>::Install(std::make_shared<WebHaptics>());
  _previousBrowser =
      plugins::PluginSlot<plugins::ISystemBrowser>::Install(std::make_shared<WebBrowser>());
  _adNetwork = std::make_shared<plugins::DesktopAdNetwork>();
  _previousAdNetwork = plugins::PluginSlot<plugins::IAdNetwork>::Install(_adNetwork);
  _previousNetworkState =
      plugins::PluginSlot<plugins::INetworkState>::Install(std::make_shared<WebNetworkState>());
  _previousNotifications = plugins::PluginSlot<plugins::ILocalNotifications>::Install(
      std::make_shared<plugins::DesktopNotifications>());
}

WebPlugins::~WebPlugins() {
  plugins::PluginSlot<plugins::IAnalytics>::Install(std::move(_previousAnalytics));
  plugins::PluginSlot<plugins::IAppEvents>::Install(std::move(_previousAppEvents));
  plugins::PluginSlot<plugins::IHaptics>::Install(std::move(_previousHaptics));
  plugins::PluginSlot<plugins::ISystemBrowser>::Install(std::move(_previousBrowser));
  plugins::PluginSlot<plugins::IAdNetwork>::Install(std::move(_previousAdNetwork));
  plugins::PluginSlot<plugins::INetworkState>::Install(std::move(_previousNetworkState));
  plugins::PluginSlot<plugins::ILocalNotifications>::Install(std::move(_previousNotifications));
}

}  // namespace app
