/*
 * Rolls a level's ranges into fixed values once, at construction; the box distance stays a range.
 */
#include "game/levels/level_data.hpp"

#include "engine/random.hpp"
#include "game/core/wrapping_math.hpp"

namespace Game {

// Fields are initialised in declaration order, so reordering them in the class changes which draw
// each one gets.
LevelData::LevelData(const LevelSettings& settings, int32_t levelNumber)
    : _levelNumber(levelNumber),
      _time(GetRandomValue(settings.Time)),
      _outlawChance(GetRandomValue(settings.OutlawChance)),
      _outlawMaxBoxInterval(GetRandomValue(settings.OutlawMaxBoxInterval)),
      _outlawTypesCount(GetRandomValue(settings.OutlawTypesCount)),
      _speed(GetRandomValue(settings.Speed)),
      _boxDistance(settings.BoxDistance) {}

float LevelData::GetRandomValue(const SettingsValue& range) {
  return engine::Random::Range(range.Min, range.Max);
}

// The integer draw excludes its upper end: a range of 2 to 4 asks for 2 to 5 and gives 2, 3 or 4.
int32_t LevelData::GetRandomValue(const SettingsValueInt& range) {
  // Max + 1 wraps at the top of the range, where the draw then gives Min.
  return engine::Random::Range(range.Min, WrapAdd(range.Max, 1));
}

}  // namespace Game
