#pragma once

#include <string>
#include <vector>

#include "plugins/browser/system_browser.hpp"

namespace plugins {

// Keeps every address it is asked to open and opens nothing (the fallback, and the double of
// tests). Refuses what the desktop browser refuses.
class MemoryBrowser : public ISystemBrowser {
 public:
  bool Open(const std::string& url) override {
    _asked.push_back(url);
    return IsWebAddress(url);
  }
  const std::vector<std::string>& Asked() const { return _asked; }

 private:
  std::vector<std::string> _asked;
};

}  // namespace plugins
