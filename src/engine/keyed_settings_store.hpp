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
// whole at each flush. An unreadable text is copied aside under another key before anything is
// written (never overwritten), and the store starts empty; the message says where it went.
class KeyedSettingsStore : public SettingsStore {
 public:
  // aside is the suffix's stamp (the desktop uses the time) so repeated failures keep each text.
  KeyedSettingsStore(TextStorage& storage, std::string key, const std::string& asideStamp);
  bool Flush() override;
  const std::string& Key() const { return _key; }
  // Where an unreadable text was kept, or empty.
  const std::string& AsideKey() const { return _asideKey; }

 private:
  void Load(const std::string& asideStamp);

  TextStorage& _storage;
  std::string _key;
  std::string _asideKey;
  bool _writable = true;
};

}  // namespace engine
