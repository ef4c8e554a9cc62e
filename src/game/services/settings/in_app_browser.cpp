/*
 * Hands the address unchanged to the browser plugin.
 */
#include "game/services/settings/in_app_browser.hpp"

#include "plugins/browser/system_browser.hpp"

void InAppBrowser::OpenBrowser(const std::string& url) {
  plugins::Browser().Open(url);
}
