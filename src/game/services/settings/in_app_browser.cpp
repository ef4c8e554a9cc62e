#include "game/services/settings/in_app_browser.hpp"

#include "plugins/browser/system_browser.hpp"
#include "plugins/plugin_slot.hpp"

void InAppBrowser::OpenBrowser(const std::string& url) {
  plugins::PluginSlot<plugins::SystemBrowser>::Get().Open(url);
}
