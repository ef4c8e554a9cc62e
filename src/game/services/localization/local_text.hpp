#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/mono_singleton.hpp"
#include "game/services/localization/csv_reader.hpp"
#include "game/services/localization/localization_library.hpp"

// Chooses the language, loads its table from the text resources and answers lookups by key.
// Survives scene loads; picks the device's language at creation ("English" when there is no
// table for it) and keeps it.
class LocalText : public MonoSingleton<LocalText> {
 public:
  static constexpr const char* DefaultLocalizationName = "English";
  static constexpr const char* kStoredKey = "localization";
  static inline thread_local std::string LocalizationPath = "Localization/";

  using MonoSingleton::MonoSingleton;

  // Absent only when not even the English table exists.
  std::optional<LocalizationLibrary> localizationLibrary;

  static std::string LocalizationFilePath() { return LocalizationPath + _localization; }

  const std::string& Localization() const { return _localization; }
  // The property's setter: switches to value's table (English when value has none) and stores
  // value.
  void Localization(const std::string& value);
  void Initialize();
  // The stored language, or the system's when none is stored.
  std::string GetLocalization() const;
  void SetLocalization(const std::string& name) const;
  void LoadDefault();
  std::optional<LocalizationLibrary> LoadLocalizeFileHelper();
  // Logs "Key {0} already exist" for each key met again, after source and its line when given.
  static LocalizationLibrary ParseLocalizeFile(const CSVReader::Grid& grid,
                                               const std::string& source = {});

  // A table built from a grid, and every cell it ignored because its key was there already,
  // with the line (from 1) of the cell's row; logs nothing.
  struct ParsedTable {
    LocalizationLibrary library;
    std::vector<std::pair<int, std::string>> repeated;
  };
  static ParsedTable ParseTable(const CSVReader::Grid& grid);

  std::string GetTextByKeyWithLocalize(const std::string& key, const std::string& localize) const;
  std::string GetTextByKey(const std::string& key) const;
  std::vector<std::string> GetLocalizations() const;
  static std::optional<std::vector<std::string>> GetLocalizationKeys();

  // Backslash n becomes a line break.
  static std::string ReplaceLineBreaks(std::string text);

  // For tests: the language every run starts with.
  static void ResetLocalization() { _localization = DefaultLocalizationName; }

 protected:
  void Awake() override;

 private:
  // The current language's table text, unless it is missing or cannot be read. A line of it that
  // looks mistaken is read as it stands, as every line is (the assets' check reports it).
  static std::optional<std::string> LoadTableText();
  // The current table's file, as messages name it.
  static std::string TableSource();

  static inline thread_local std::string _localization = DefaultLocalizationName;
  // The tables whose repeated keys were logged already: the table is read twice at start-up,
  // and each mistake is said once.
  std::vector<std::string> _reportedTables;
};
