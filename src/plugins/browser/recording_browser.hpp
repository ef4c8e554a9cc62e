#pragma once

#include <string>
#include <vector>

#include "plugins/browser/system_browser.hpp"

namespace plugins {

// For tests: keeps every address it is asked to open and opens nothing. Refuses what the
// desktop browser refuses.
class RecordingBrowser : public SystemBrowser {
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
