#include "engine/keyed_settings_store.hpp"

#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace engine {

KeyedSettingsStore::KeyedSettingsStore(TextStorage& storage, std::string key,
                                       const std::string& asideStamp)
    : _storage(storage), _key(std::move(key)) {
  Load(asideStamp);
}

void KeyedSettingsStore::Load(const std::string& asideStamp) {
  const std::optional<std::string> text = _storage.Get(_key);
  if (!text) {
    return;
  }
  std::string error;
  auto parsed = ParseFlatJsonObject(*text, error);
  if (parsed) {
    _values = std::move(*parsed);
    return;
  }
  const std::string where = "stored settings \"" + _key + "\": " + error;
  const std::string aside = _key + ".unreadable-" + asideStamp;
  std::string setError;
  if (!_storage.Set(aside, *text, setError)) {
    // The only copy stays where it is: nothing is written over it this run.
    _writable = false;
    Log::Error(where + "; it could not be kept aside (" + setError +
               "), so nothing will be stored this run");
    return;
  }
  _asideKey = aside;
  Log::Error(where + "; kept aside under \"" + aside +
             "\" and starting with empty stored settings");
}

bool KeyedSettingsStore::Flush() {
  if (!_writable) {
    return false;
  }
  std::string error;
  if (!_storage.Set(_key, WriteFlatJsonObject(_values), error)) {
    Log::Error("stored settings \"" + _key + "\": cannot be written: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
