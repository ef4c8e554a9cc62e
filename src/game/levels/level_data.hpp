#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/config/levels_storage.hpp"

namespace Game {

// The rolled parameters and item rules of one level.
class LevelData {
 public:
  // Draws, in this order: Time, OutlawChance, OutlawMaxBoxInterval, OutlawTypesCount, Speed.
  LevelData(const LevelSettings& settings, int32_t levelNumber);

  int32_t LevelNumber() const { return _levelNumber; }
  float Time() const { return _time; }
  float OutlawChance() const { return _outlawChance; }
  int32_t OutlawMaxBoxInterval() const { return _outlawMaxBoxInterval; }
  int32_t OutlawTypesCount() const { return _outlawTypesCount; }
  const std::vector<int32_t>& PermittedItems() const { return _permittedItems; }
  const std::vector<int32_t>& OutlawItems() const { return _outlawItems; }
  float Speed() const { return _speed; }
  const SettingsValue& BoxDistance() const { return _boxDistance; }

  void SetPermittedItems(std::vector<int32_t> items) { _permittedItems = std::move(items); }
  void SetOutlawItems(std::vector<int32_t> items) { _outlawItems = std::move(items); }
  void SetSpeed(float speed) { _speed = speed; }
  void SetBoxDistance(const SettingsValue& range) { _boxDistance = range; }

  static float GetRandomValue(const SettingsValue& range);
  // Both ends included.
  static int32_t GetRandomValue(const SettingsValueInt& range);

 private:
  int32_t _levelNumber;
  float _time;
  float _outlawChance;
  int32_t _outlawMaxBoxInterval;
  int32_t _outlawTypesCount;
  std::vector<int32_t> _permittedItems;
  std::vector<int32_t> _outlawItems;
  float _speed;
  SettingsValue _boxDistance;
};

// Subscribers may keep the record of a level after the next one has been rolled.
using LevelDataPtr = std::shared_ptr<LevelData>;

}  // namespace Game
