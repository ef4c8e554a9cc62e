#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace plugins {

// The system's web browser.
class SystemBrowser {
 public:
  using Interface = SystemBrowser;
  virtual ~SystemBrowser() = default;

  // Shows the page at url; false when it was refused or could not be handed on.
  virtual bool Open(const std::string& url) = 0;

  static std::shared_ptr<SystemBrowser> MakeFallback();
};

// An address the browser may be given: http or https (either letter case), a host, and no
// spaces or control characters (a real address has them percent-encoded).
bool IsWebAddress(std::string_view url);

}  // namespace plugins
