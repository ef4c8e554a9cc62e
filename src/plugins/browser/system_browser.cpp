/*
 * Judges by its text alone whether an address may be opened, and supplies the in-memory fallback
 * browser.
 */
#include "plugins/browser/system_browser.hpp"

#include "plugins/browser/memory_browser.hpp"

namespace plugins {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != prefix[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  size_t rest = 0;
  if (StartsWithIgnoringCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') {
    return false;
  }
  for (const char c : url) {
    // Unsigned, so bytes from 0x80 up do not turn negative and count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) {
      return false;
    }
  }
  return true;
}

std::shared_ptr<ISystemBrowser> ISystemBrowser::MakeFallback() {
  return std::make_shared<MemoryBrowser>();
}

}  // namespace plugins
