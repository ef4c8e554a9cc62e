#pragma once

#include <string>

// Opens a web address in the system's browser.
class InAppBrowser {
 public:
  static void OpenBrowser(const std::string& url);
};
