#include "app/web/web_plugins.hpp"

#include <emscripten/emscripten.h>

#include "engine/log.hpp"

EM_JS(int, beltscan_can_vibrate, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });
EM_JS(void, beltscan_vibrate, (int ms), {
  try {
    navigator.vibrate(ms);
  } catch (e) {
  }
});
// The page's online state, kept by its online and offline events from the first call on.
EM_JS(int, beltscan_online, (), {
  if (typeof Module.beltscanOnline != "boolean") {
    Module.beltscanOnline = navigator.onLine != false;
    window.addEventListener(
        "online", function() { Module.beltscanOnline = true; });
    window.addEventListener(
        "offline", function() { Module.beltscanOnline = false; });
  }
  return Module.beltscanOnline ? 1 : 0;
});
// 1 when a tab was opened; "noopener" keeps the page out of the new tab's reach (window.open
// then answers null even when it opened one, so only an exception means it failed).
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

void Buzz(int ms) {
  if (beltscan_can_vibrate() != 0) {
    beltscan_vibrate(ms);
  }
}

}  // namespace

bool WebHaptics::IsSupported() const {
  return beltscan_can_vibrate() != 0;
}

// A light tap for a right answer, a longer one for a wrong answer, as the phone's own
// notification patterns go.
void WebHaptics::Notification(plugins::HapticNotification kind) {
  switch (kind) {
    case plugins::HapticNotification::Success:
      Buzz(30);
      break;
    case plugins::HapticNotification::Warning:
      Buzz(45);
      break;
    case plugins::HapticNotification::Error:
      Buzz(60);
      break;
  }
}

void WebHaptics::Impact(plugins::HapticImpact strength) {
  switch (strength) {
    case plugins::HapticImpact::Light:
      Buzz(12);
      break;
    case plugins::HapticImpact::Medium:
      Buzz(25);
      break;
    case plugins::HapticImpact::Heavy:
      Buzz(40);
      break;
  }
}

void WebHaptics::Selection() {
  Buzz(8);
}

void WebHaptics::Vibrate() {
  Buzz(200);
}

bool WebBrowser::Open(const std::string& url) {
  if (!plugins::IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open an address that is not http or https");
    return false;
  }
  return beltscan_open_tab(url.c_str()) != 0;
}

WebNetworkState::WebNetworkState() : _online(beltscan_online() != 0) {}

plugins::NetworkReachability WebNetworkState::InternetReachability() {
  const bool online = beltscan_online() != 0;
  if (online != _online) {
    _online = online;
    engine::Log::Info(online ? "network: the page is online" : "network: the page is offline");
  }
  return online ? plugins::NetworkReachability::ReachableViaLocalAreaNetwork
                : plugins::NetworkReachability::NotReachable;
}

std::unique_ptr<PlatformPlugins> PlatformPlugins::Install(const std::filesystem::path&) {
  return std::make_unique<WebPlugins>();
}

WebPlugins::WebPlugins()
    : _log(std::make_shared<plugins::MemoryEventLog>()), _analytics(_log), _appEvents(_log) {}

}  // namespace app
