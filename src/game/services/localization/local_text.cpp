#include "game/services/localization/local_text.hpp"

#include "engine/device/application.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/stored_settings.hpp"
#include "game/services/localization/localization_table_check.hpp"

namespace {
constexpr const char* kLineBreak = "\n";
}

void LocalText::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
  Localization(std::string(engine::LanguageName(engine::Application::GetSystemLanguage())));
  Initialize();
}

void LocalText::Localization(const std::string& value) {
  _localization = value;
  localizationLibrary = LoadLocalizeFileHelper();
  // The requested name, also when its table was missing and English came instead.
  SetLocalization(value);
}

void LocalText::Initialize() {
  Localization(GetLocalization());
  localizationLibrary = LoadLocalizeFileHelper();
  engine::Log::Info("texts: " + _localization +
                    (localizationLibrary ? "" : " (no table: every text shows its key)"));
}

std::string LocalText::GetLocalization() const {
  if (engine::Prefs::HasKey(kStoredKey)) {
    return engine::Prefs::GetString(kStoredKey);
  }
  return std::string(engine::LanguageName(engine::Application::GetSystemLanguage()));
}

void LocalText::SetLocalization(const std::string& name) const {
  engine::Prefs::SetString(kStoredKey, name);
}

void LocalText::LoadDefault() {
  Localization(DefaultLocalizationName);
}

std::optional<std::string> LocalText::LoadTableText() {
  const std::string path = LocalizationFilePath();
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) {
    return std::nullopt;
  }
  const std::vector<LocalizationTableProblem> problems = CheckLocalizationTable(*text);
  if (problems.empty()) {
    return text;
  }
  const std::optional<std::filesystem::path> file = engine::Resources::FindFile(path);
  const std::string name = file ? file->string() : path;
  for (const LocalizationTableProblem& problem : problems) {
    engine::Log::Error(name + ":" + std::to_string(problem.line) + ": " + problem.what);
  }
  engine::Log::Error(name + ": the table is broken and is not used");
  return std::nullopt;
}

std::optional<LocalizationLibrary> LocalText::LoadLocalizeFileHelper() {
  if (const std::optional<std::string> text = LoadTableText()) {
    return ParseLocalizeFile(CSVReader::SplitCsvGrid(*text));
  }
  if (_localization != DefaultLocalizationName) {
    LoadDefault();
    // The English table, loaded by the switch, stays the current one.
    return localizationLibrary;
  }
  return std::nullopt;
}

LocalizationLibrary LocalText::ParseLocalizeFile(const CSVReader::Grid& grid) {
  LocalizationLibrary library;
  if (grid.empty()) {
    return library;
  }
  const size_t rows = grid[0].size();
  for (size_t y = 1; y < rows; ++y) {
    const std::string& key = grid[0][y];
    for (size_t x = 1; x < grid.size(); ++x) {
      const std::string& cell = grid[x][y];
      if (key.empty() || cell.empty()) {
        continue;
      }
      if (!library.Add(key, cell)) {
        engine::Log::Error("Key " + key + " already exist");
      }
    }
  }
  return library;
}

std::string LocalText::ReplaceLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, kLineBreak);
    at += 1;
  }
  return text;
}

std::string LocalText::GetTextByKeyWithLocalize(const std::string& key,
                                                const std::string& localize) const {
  if (key.empty() || localize.empty()) {
    return "[EMPTY]";
  }
  const std::string* text = localizationLibrary ? localizationLibrary->Find(key) : nullptr;
  if (text == nullptr) {
    return "[ERROR KEY " + key + "]";
  }
  return ReplaceLineBreaks(*text);
}

std::string LocalText::GetTextByKey(const std::string& key) const {
  return ReplaceLineBreaks(GetTextByKeyWithLocalize(key, _localization));
}

std::vector<std::string> LocalText::GetLocalizations() const {
  std::vector<std::string> keys;
  if (localizationLibrary) {
    keys.reserve(localizationLibrary->Count());
    for (const auto& [key, text] : localizationLibrary->Entries()) {
      keys.push_back(key);
    }
  }
  return keys;
}

std::optional<std::vector<std::string>> LocalText::GetLocalizationKeys() {
  const std::optional<std::string> text = LoadTableText();
  if (!text) {
    return std::nullopt;
  }
  const LocalizationLibrary library = ParseLocalizeFile(CSVReader::SplitCsvGrid(*text));
  std::vector<std::string> keys;
  for (const auto& [key, value] : library.Entries()) {
    keys.push_back(key);
  }
  return keys;
}
