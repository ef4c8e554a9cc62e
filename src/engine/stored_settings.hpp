#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<int32_t, std::string>;

// What a key must hold: a stored value of another kind makes the whole file unreadable.
enum class StoredKind { Int, Text };
using StoredKinds = std::map<std::string, StoredKind>;
// The first key of kinds whose value is of another kind, as a message ("" when none is).
std::string KindMismatch(const std::map<std::string, std::variant<int32_t, std::string>>& values,
                         const StoredKinds& kinds);

// The text of a stored file without a leading UTF-8 byte-order mark, which some editors write
// and JSON readers skip.
std::string_view WithoutByteOrderMark(std::string_view text);

// Persistent key-value store of integers and texts. Writes stay in memory until Flush.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Flushes now, or, inside a batch, once at the batch's end; false when that failed.
  bool Save();
  // Saves asked for between these wait for the outermost EndBatch and are then done in one
  // write, so that values that belong together never reach the device one without the other.
  void BeginBatch() { ++_batchDepth; }
  bool EndBatch();

  // Why progress cannot be stored this run ("" when it can): the first problem of the load or
  // of a flush, for the player to see once.
  const std::string& Problem() const { return _problem; }
  // Where stored progress that could not be read was kept at the load ("" when nothing was):
  // the run starts anew, and the player is to learn where the old progress went.
  const std::string& MovedAside() const { return _movedAside; }

  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
  const std::map<std::string, StoredValue>& Values() const { return _values; }

  // Writes the values to the device; false (with a logged reason) when that failed.
  virtual bool Flush() = 0;

 protected:
  void NoteProblem(const std::string& problem) {
    if (_problem.empty()) {
      _problem = problem;
    }
  }

  void NoteMovedAside(const std::string& where) { _movedAside = where; }

  std::map<std::string, StoredValue> _values;

 private:
  int _batchDepth = 0;
  bool _savePending = false;
  std::string _problem;
  std::string _movedAside;
};

// Holds the saves of the current engine's store for a scope (BeginBatch / EndBatch).
class PrefsBatch {
 public:
  PrefsBatch();
  ~PrefsBatch();
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;

 private:
  SettingsStore& _store;
};

// For tests: flushes count, nothing is written.
class MemorySettingsStore : public SettingsStore {
 public:
  bool Flush() override {
    ++_flushes;
    return true;
  }
  int Flushes() const { return _flushes; }

 private:
  int _flushes = 0;
};

// The file "prefs.json" in a data folder: a JSON object from key to value. A flush writes a
// temporary file, syncs it and renames it over the old one, so a crash leaves one whole file; a
// flush of the text the file already holds (as read or last written) writes nothing.
class FileSettingsStore : public SettingsStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // Loads the stored file. A file that is broken (bad syntax, a value of the wrong kind for a
  // key of kinds, too large) is moved aside under a name of its own (never overwritten) and the
  // store starts empty; the message says where the old file went. A file that cannot be read
  // at all (no permission, not a regular file) is left alone and nothing is stored this run.
  explicit FileSettingsStore(std::filesystem::path folder, StoredKinds kinds = {});
  bool Flush() override;
  const std::filesystem::path& FilePath() const { return _file; }

  // $XDG_DATA_HOME/APP, else $HOME/.local/share/APP, app naming the program's folder; a
  // relative value counts as unset, as the XDG base-directory rule says. Nothing when neither
  // is usable.
  static std::optional<std::filesystem::path> DefaultFolder(std::string_view app);

 private:
  void Load();
  void MoveAside(const std::string& reason);
  void NoteFlushProblem(const std::string& problem);
  StoredKinds _kinds;
  std::filesystem::path _folder;
  std::filesystem::path _file;
  // The file's text as read at the load or last written; nothing when it is not known.
  std::optional<std::string> _onDisk;
};

// Static view of the current engine's store, for game code.
class Prefs {
 public:
  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int32_t value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static bool Save();
};

}  // namespace engine
