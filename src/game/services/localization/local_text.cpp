/*
 * Keeps one language's table in memory and answers key lookups from it. Awake switches to the
 * device's language, and Initialize then repeats the switch from the stored name. The current name
 * is static and forms the table's path, so it has to be set before a load. When a language has no
 * table, the load switches to English and hands that table back, while the stored setting keeps
 * the requested name.
 */
#include "game/services/localization/local_text.hpp"

#include <algorithm>

#include "engine/device/application.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/stored_settings.hpp"

namespace {
constexpr const char* kLineBreak = "\n";
}

void LocalText::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
  Localization(std::string(engine::LanguageName(engine::Application::GetSystemLanguage())));
  Initialize();
}

// For a name X without a table, the load below calls this method again with English, which sets
// the current name and stores English. Back here X is stored over it, so the game shows English
// and the settings hold X.
void LocalText::Localization(const std::string& value) {
  _localization = value;
  localizationLibrary = LoadLocalizeFileHelper();
  // The requested name, also when its table was missing and English came instead.
  SetLocalization(value);
}

// Awake has just stored the device's language, so at start-up that is the name read back here.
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
  return engine::Resources::LoadText(LocalizationFilePath());
}

// Falls back to the resource path, such as Localization/English, when no file is found, so a
// message still names the table.
std::string LocalText::TableSource() {
  const std::optional<std::filesystem::path> file =
      engine::Resources::FindFile(LocalizationFilePath());
  return file ? file->string() : LocalizationFilePath();
}

// May change the current language as a side effect. The fallback nests only once, because the
// second call already runs under the default name.
std::optional<LocalizationLibrary> LocalText::LoadLocalizeFileHelper() {
  if (const std::optional<std::string> text = LoadTableText()) {
    const std::string source = TableSource();
    ParsedTable table = ParseTable(CSVReader::SplitCsvGrid(*text));
    if (std::find(_reportedTables.begin(), _reportedTables.end(), source) ==
        _reportedTables.end()) {
      _reportedTables.push_back(source);
      for (const auto& [line, key] : table.repeated) {
        engine::Log::Error(source + ":" + std::to_string(line) + ": Key " + key + " already exist");
      }
    }
    // The library is a member of table, so without the move the return would copy it.
    return std::move(table.library);
  }
  if (_localization != DefaultLocalizationName) {
    LoadDefault();
    // The English table, loaded by the switch, stays the current one.
    return localizationLibrary;
  }
  // English itself is missing: with no table, lookups answer with their error marker.
  return std::nullopt;
}

LocalText::ParsedTable LocalText::ParseTable(const CSVReader::Grid& grid) {
  ParsedTable table;
  if (grid.empty()) {
    return table;
  }
  const size_t rows = grid[0].size();
  for (size_t y = 1; y < rows; ++y) {
    const std::string& key = grid[0][y];
    for (size_t x = 1; x < grid.size(); ++x) {
      const std::string& cell = grid[x][y];
      // Also passes over the padding the grid adds: its extra last row, short lines, and the empty
      // field a carriage return leaves.
      if (key.empty() || cell.empty()) {
        continue;
      }
      if (!table.library.Add(key, cell)) {
        // Row y is line y + 1 of the table.
        table.repeated.emplace_back(static_cast<int>(y) + 1, key);
      }
    }
  }
  return table;
}

LocalizationLibrary LocalText::ParseLocalizeFile(const CSVReader::Grid& grid,
                                                 const std::string& source) {
  ParsedTable table = ParseTable(grid);
  for (const auto& [line, key] : table.repeated) {
    engine::Log::Error((source.empty() ? "" : source + ":" + std::to_string(line) + ": ") + "Key " +
                       key + " already exist");
  }
  return std::move(table.library);
}

std::string LocalText::ReplaceLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, kLineBreak);
    // Steps over the one-character break just written; the search goes on behind it.
    at += 1;
  }
  return text;
}

// UILocalization compares its text with both bracketed markers to colour a label red, so they must
// change together. The localize argument is only tested for being empty; the text comes from the
// loaded table.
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

// Reads the table anew and leaves the loaded one alone. It does not fall back to English, and it
// logs repeated keys at every call.
std::optional<std::vector<std::string>> LocalText::GetLocalizationKeys() {
  const std::optional<std::string> text = LoadTableText();
  if (!text) {
    return std::nullopt;
  }
  const LocalizationLibrary library =
      ParseLocalizeFile(CSVReader::SplitCsvGrid(*text), TableSource());
  std::vector<std::string> keys;
  for (const auto& [key, value] : library.Entries()) {
    keys.push_back(key);
  }
  return keys;
}
