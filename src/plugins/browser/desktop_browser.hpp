#pragma once

#include <string>

#include "plugins/browser/system_browser.hpp"

namespace plugins {

// Opens web pages with the desktop's opener program (xdg-open): the address is handed over as
// its one argument, straight to the program (no shell reads it), and only http and https
// addresses are handed over; anything else is refused with a log line.
// Implemented: Open. The opener runs on its own; whether a browser shows the page is the
// desktop's business (a missing opener is logged).
class DesktopBrowser : public ISystemBrowser {
 public:
  // opener: a program name looked up on PATH, or a path.
  explicit DesktopBrowser(std::string opener = "xdg-open") : _opener(std::move(opener)) {}
  bool Open(const std::string& url) override;

 private:
  std::string _opener;
};

}  // namespace plugins
