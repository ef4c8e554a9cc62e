#pragma once

#include <optional>
#include <string>

#include "engine/stored_settings.hpp"

namespace engine {

// Texts stored by key on the device, such as a web page's local storage.
class TextStorage {
 public:
  virtual ~TextStorage() = default;
  // Nothing when the key holds no text.
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  // False (with the reason in error) when the text could not be stored, such as a full quota.
  virtual bool Set(const std::string& key, const std::string& text, std::string& error) = 0;
};

// The stored settings as one text under one key: the same JSON object as prefs.json, written
// whole at each flush. A broken text (bad syntax, a value of the wrong kind for a key of kinds)
// is copied aside under a key of its own before anything is written (never overwritten), and
// the store starts empty; the message says where it went. When it cannot be copied, nothing is
// stored this run.
class KeyedSettingsStore : public SettingsStore {
 public:
  // asideStamp goes into the aside key (the time, as on the desktop).
  KeyedSettingsStore(TextStorage& storage, std::string key, const std::string& asideStamp,
                     StoredKinds kinds = {});
  bool Flush() override;
  const std::string& Key() const { return _key; }

 private:
  void Load(const std::string& asideStamp);

  TextStorage& _storage;
  StoredKinds _kinds;
  std::string _key;
  bool _writable = true;
};

}  // namespace engine
