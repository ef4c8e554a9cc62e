#pragma once

#include <cstdint>
#include <vector>

#include "game/config/settings_value.hpp"

namespace Game {

struct LevelSettings {
  SettingsValue Time;
  SettingsValueInt BoxTotalItems;
  SettingsValue OutlawChance;
  SettingsValueInt OutlawMaxBoxInterval;
  SettingsValueInt OutlawTypesCount;
  SettingsValue Speed;
  SettingsValue BoxDistance;
};

struct LevelsStorage {
  // The last entry also serves every level beyond the array.
  std::vector<LevelSettings> Levels;
  float SuccessTimeout = 0.0f;
  float FailTimeout = 0.0f;
  int32_t SuccessPoints = 0;
  int32_t FailPoints = 0;
};

}  // namespace Game
