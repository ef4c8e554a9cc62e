#include "content/config/configuration.hpp"
#include "content/json_file.hpp"
#include "content/kept_read.hpp"

#include <type_traits>

namespace content {
namespace {

// A range record with its two ends, Min not above Max.
template <class Range>
Range ReadRange(const JsonFile& f, const nlohmann::json& owner, const std::string& path,
                const char* key) {
  const std::string at = JsonFile::Join(path, key);
  const auto& range = f.Field(owner, path, key);
  f.OnlyKnown(range, at, {"Min", "Max"});
  auto end = [&](const char* name) {
    const std::string endAt = JsonFile::Join(at, name);
    if constexpr (std::is_same_v<Range, Game::SettingsValueInt>) {
      return f.Int(f.Field(range, at, name), endAt);
    } else {
      return f.Float(f.Field(range, at, name), endAt);
    }
  };
  const Range v{end("Min"), end("Max")};
  if (v.Min > v.Max) {
    f.Note(at, "Min " + std::to_string(v.Min) + " exceeds Max " + std::to_string(v.Max));
  }
  return v;
}

// A range whose values must be above 0 for the level to play at all.
Game::SettingsValue ReadPositiveRange(const JsonFile& f, const nlohmann::json& owner,
                                      const std::string& path, const char* key, const char* why) {
  const auto v = ReadRange<Game::SettingsValue>(f, owner, path, key);
  if (!(v.Min > 0.0f)) {
    f.Note(JsonFile::Join(JsonFile::Join(path, key), "Min"),
           std::string("expected a number above 0: ") + why);
  }
  return v;
}

// The level clock adds each frame's 1/60 s to a 32-bit float. From 2^18 s on, the float's step is
// wider than the frame, so the clock runs fast, and from 2^19 s it stops and the level never ends.
constexpr float kLongestLevelTime = 262144.0f;

Game::LevelsStorage ReadLevels(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"Levels", "SuccessTimeout", "FailTimeout", "SuccessPoints", "FailPoints"});
  Game::LevelsStorage storage;
  const auto& levels = f.Array(f.Field(root, "", "Levels"), "Levels");
  if (levels.empty()) {
    f.Fail("Levels", "expected at least one level");
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string at = JsonFile::Index("Levels", i);
    const auto& level = f.Object(levels[i], at);
    f.OnlyKnown(level, at,
                {"Time", "BoxTotalItems", "OutlawChance", "OutlawMaxBoxInterval",
                 "OutlawTypesCount", "Speed", "BoxDistance"});
    Game::LevelSettings s;
    s.Time = ReadPositiveRange(f, level, at, "Time", "the level would end at once");
    if (!(s.Time.Max < kLongestLevelTime)) {
      f.Note(JsonFile::Join(JsonFile::Join(at, "Time"), "Max"),
             "expected below 262144 seconds: the level clock cannot count frames that long");
    }
    s.BoxTotalItems = ReadRange<Game::SettingsValueInt>(f, level, at, "BoxTotalItems");
    s.OutlawChance = ReadRange<Game::SettingsValue>(f, level, at, "OutlawChance");
    s.OutlawMaxBoxInterval =
        ReadRange<Game::SettingsValueInt>(f, level, at, "OutlawMaxBoxInterval");
    s.OutlawTypesCount = ReadRange<Game::SettingsValueInt>(f, level, at, "OutlawTypesCount");
    s.Speed = ReadPositiveRange(f, level, at, "Speed", "no case would reach the scanner");
    s.BoxDistance =
        ReadPositiveRange(f, level, at, "BoxDistance", "no case would reach the scanner");
    storage.Levels.push_back(s);
  }
  // A timer counts a wait of 0 or more; how long is balance, and stays the designer's.
  for (auto [key, target] : {std::pair{"SuccessTimeout", &storage.SuccessTimeout},
                             std::pair{"FailTimeout", &storage.FailTimeout}}) {
    *target = f.Float(f.Field(root, "", key), key);
    if (*target < 0.0f) {
      f.Note(key, "expected 0 or more: a timer cannot wait a negative time");
    }
  }
  // Points are balance only: any sign and size a 32-bit number holds.
  storage.SuccessPoints = f.Int(f.Field(root, "", "SuccessPoints"), "SuccessPoints");
  storage.FailPoints = f.Int(f.Field(root, "", "FailPoints"), "FailPoints");
  f.Finish();
  return storage;
}

}  // namespace

// Parsed once a process while the file stays as it is; each session gets a copy of its own.
std::shared_ptr<Game::LevelsStorage> LoadLevels(const std::filesystem::path& file) {
  const std::shared_ptr<const Game::LevelsStorage> kept = ReadKept<Game::LevelsStorage>(
      "levels " + file.string(), {file}, [&] { return ReadLevels(file); });
  return std::make_shared<Game::LevelsStorage>(*kept);
}

}  // namespace content
