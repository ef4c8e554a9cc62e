#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "plugins/plugin_slot.hpp"

namespace plugins {

// The system's web browser.
class ISystemBrowser {
 public:
  using Interface = ISystemBrowser;
  virtual ~ISystemBrowser() = default;

  // Shows the page at url; false when it was refused or could not be handed on.
  virtual bool Open(const std::string& url) = 0;

  // Until the app installs one: a browser that keeps the addresses and opens nothing, so a test
  // or a tool never starts a real browser.
  static std::shared_ptr<ISystemBrowser> MakeFallback();
};

inline ISystemBrowser& Browser() {
  return PluginSlot<ISystemBrowser>::Get();
}

// An address the browser may be given: http or https (either letter case), a host, and no
// spaces or control characters (a real address has them percent-encoded).
bool IsWebAddress(std::string_view url);

}  // namespace plugins
