#pragma once

#include "engine/keyed_settings_store.hpp"

namespace web {

// The page's local storage (kept by the browser per site, across reloads and restarts). A
// browser that refuses it (private mode, storage switched off, a full quota) answers with
// nothing on reads and a reason on writes.
class LocalStorage : public engine::TextStorage {
 public:
  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& text, std::string& error) override;
};

}  // namespace web
