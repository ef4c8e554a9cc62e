/*
 * Keeps settings in memory and stores them as one JSON text under a single key. The constructor
 * loads that text, and Flush writes the whole set back. A text that cannot be used is first copied
 * to another key; if that copy fails, _writable turns false and Flush refuses to replace the
 * original.
 */
#include "engine/keyed_settings_store.hpp"

#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace engine {

KeyedSettingsStore::KeyedSettingsStore(TextStorage& storage, std::string key,
                                       const std::string& asideStamp, StoredKinds kinds)
    : _storage(storage), _kinds(std::move(kinds)), _key(std::move(key)) {
  Load(asideStamp);
}

void KeyedSettingsStore::Load(const std::string& asideStamp) {
  const std::optional<std::string> text = _storage.Get(_key);
  if (!text) {
    return;
  }
  // The parser rejects a leading byte-order mark, so it is taken off first; the copy kept aside
  // below uses the untouched text.
  std::string error;
  auto parsed = ParseFlatJsonObject(WithoutByteOrderMark(*text), error);
  if (parsed) {
    error = KindMismatch(*parsed, _kinds);
    if (error.empty()) {
      _values = std::move(*parsed);
      return;
    }
  }
  const std::string where = "stored settings \"" + _key + "\": " + error;
  // Every copy keeps a key of its own: an earlier one is never replaced.
  const std::string stem = _key + ".unreadable-" + asideStamp;
  // If the stem is taken, the next names tried end in "-2", then "-3".
  std::string aside = stem;
  for (int n = 2; _storage.Get(aside) && n < 1000; ++n) {
    aside = stem + "-" + std::to_string(n);
  }
  std::string setError;
  if (!_storage.Set(aside, *text, setError)) {
    // The only copy stays where it is: nothing is written over it this run.
    _writable = false;
    const std::string problem = where + "; it could not be kept aside (" + setError + ")";
    Log::Error(problem + ", so nothing will be stored this run");
    NoteProblem(problem);
    return;
  }
  NoteMovedAside(aside);
  Log::Error(where + "; kept aside under \"" + aside +
             "\" and starting with empty stored settings");
}

bool KeyedSettingsStore::Flush() {
  // Load has already logged and noted the reason, so this returns without another message.
  if (!_writable) {
    return false;
  }
  std::string error;
  if (!_storage.Set(_key, WriteFlatJsonObject(_values), error)) {
    const std::string problem = "stored settings \"" + _key + "\": cannot be written: " + error;
    Log::Error(problem);
    NoteProblem(problem);
    return false;
  }
  return true;
}

}  // namespace engine
