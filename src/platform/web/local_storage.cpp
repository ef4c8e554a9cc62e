#include "platform/web/local_storage.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The text under key as a malloc'd UTF-8 string, or 0 when there is none or no storage.
EM_JS(char*, beltscan_storage_get, (const char* key), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(key));
    if (text == null) {
      return 0;
    }
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  } catch (e) {
    return 0;
  }
});

// 0 when stored, else the reason as a malloc'd UTF-8 string, in words a player can follow (the
// browser's own messages name its internals).
EM_JS(char*, beltscan_storage_set, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 0;
  } catch (e) {
    const name = e && e.name ? e.name : "";
    let reason;
    if (name == "QuotaExceededError" || name == "NS_ERROR_DOM_QUOTA_REACHED") {
      reason = "the browser's storage for this page is full";
    } else if (name == "SecurityError") {
      reason = "the browser does not let this page store anything";
    } else {
      reason = "the browser refused to store it (" + (name || String(e)) + ")";
    }
    const size = lengthBytesUTF8(reason) + 1;
    const out = _malloc(size);
    stringToUTF8(reason, out, size);
    return out;
  }
});

namespace web {

std::optional<std::string> LocalStorage::Get(const std::string& key) {
  char* text = beltscan_storage_get(key.c_str());
  if (text == nullptr) {
    return std::nullopt;
  }
  std::string result(text);
  std::free(text);
  return result;
}

bool LocalStorage::Set(const std::string& key, const std::string& text, std::string& error) {
  char* reason = beltscan_storage_set(key.c_str(), text.c_str());
  if (reason == nullptr) {
    return true;
  }
  error = reason;
  std::free(reason);
  return false;
}

}  // namespace web
