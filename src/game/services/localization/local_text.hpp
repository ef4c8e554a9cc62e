#pragma once

#include <optional>
#include <string>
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
  static LocalizationLibrary ParseLocalizeFile(const CSVReader::Grid& grid);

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
  // The current language's table text, unless it is missing or broken (a broken one is logged
  // with its file and line and counts as missing).
  static std::optional<std::string> LoadTableText();

  static inline thread_local std::string _localization = DefaultLocalizationName;
};
