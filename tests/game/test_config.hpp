/*
 * Builds small game configurations in code, so that tests need no asset files. MakeLevels and
 * MakeItemTypes return shared storages that a test can still adjust, and AddSettings hangs them on
 * a Settings component in the given engine.
 */
#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "game/config/settings.hpp"

namespace testing_support {

// A small configuration: `levels` copies of one level range, `types` item types of which the
// first `forbiddable` may be forbidden.
inline std::shared_ptr<Game::LevelsStorage> MakeLevels(int levels) {
  auto storage = std::make_shared<Game::LevelsStorage>();
  for (int i = 0; i < levels; ++i) {
    Game::LevelSettings s;
    // Time grows by 10 with each level: 30, 40, 50 and so on. Its two ends are equal, as in the
    // other ranges except BoxDistance, so a draw from them has only one possible result.
    s.Time = {30.0f + 10.0f * static_cast<float>(i), 30.0f + 10.0f * static_cast<float>(i)};
    s.OutlawChance = {0.3f, 0.3f};
    s.OutlawMaxBoxInterval = {3, 3};
    s.OutlawTypesCount = {2, 2};
    s.Speed = {1.0f, 1.0f};
    s.BoxDistance = {0.5f, 1.0f};
    storage->Levels.push_back(s);
  }
  // Success and failure get different timeouts and points of opposite sign, so a mix-up of the two
  // shows in a result.
  storage->SuccessTimeout = 1.0f;
  storage->FailTimeout = 2.0f;
  storage->SuccessPoints = 10;
  storage->FailPoints = -5;
  return storage;
}

inline std::shared_ptr<Game::ItemTypeStorage> MakeItemTypes(int types, int forbiddable) {
  auto storage = std::make_shared<Game::ItemTypeStorage>();
  for (int i = 0; i < types; ++i) {
    Game::ItemTypeSettings t;
    t.Name = "type" + std::to_string(i);
    // With 5 types and 2 forbiddable, type0 and type1 may be forbidden and type2 to type4 may not.
    // Zero forbids none, and a number above the count of types allows all.
    t.canBeForbidden = i < forbiddable;
    storage->ItemTypes.push_back(t);
  }
  return storage;
}

// A Settings component on its own object, filled with the given assets.
inline Game::Settings& AddSettings(engine::Engine& engine,
                                   std::shared_ptr<Game::LevelsStorage> levels,
                                   std::shared_ptr<Game::ItemTypeStorage> types) {
  // The engine owns the component, so the reference must not outlive it. The storages not passed
  // in keep their default values.
  auto& settings = *engine.CreateGameObject("Settings").AddComponent<Game::Settings>();
  settings.levelsStorage = std::move(levels);
  settings.itemTypesSettings = std::move(types);
  settings.boxSettings = std::make_shared<Game::BoxStorage>();
  settings.caseFillSetings = std::make_shared<Game::CaseFillSetings>();
  settings.truckSettings = std::make_shared<Game::TruckSettings>();
  return settings;
}

}  // namespace testing_support
