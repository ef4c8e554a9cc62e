#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<int32_t, std::string>;

// Persistent key-value store of integers and texts. Writes stay in memory until Flush.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
  void DeleteKey(const std::string& key) { _values.erase(key); }
  void DeleteAll() { _values.clear(); }
  const std::map<std::string, StoredValue>& Values() const { return _values; }

  // Writes the values to the device; false (with a logged reason) when that failed.
  virtual bool Flush() = 0;

 protected:
  std::map<std::string, StoredValue> _values;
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
// temporary file, syncs it and renames it over the old one, so a crash leaves one whole file.
class FileSettingsStore : public SettingsStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // Loads the stored file. A file that cannot be read is moved aside (never overwritten) and
  // the store starts empty; the message says where the old file went.
  explicit FileSettingsStore(std::filesystem::path folder);
  bool Flush() override;
  const std::filesystem::path& FilePath() const { return _file; }

  // $XDG_DATA_HOME/beltscan, else ~/.local/share/beltscan.
  static std::filesystem::path DefaultFolder();

 private:
  void Load();
  std::filesystem::path _folder;
  std::filesystem::path _file;
};

// Static view of the current engine's store, for game code.
class Prefs {
 public:
  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int32_t value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static bool Save();
};

}  // namespace engine
