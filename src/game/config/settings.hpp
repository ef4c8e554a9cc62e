/*
 * Gives static access to the configuration held in the singleton's five shared pointers. Each
 * accessor goes through Instance() and dereferences the asset without a null check, so the
 * singleton must exist and the asset must be set before the call. The references are mutable and
 * lead into the shared assets, so a change made through one is seen by later readers.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/config/box_storage.hpp"
#include "game/config/case_fill_setings.hpp"
#include "game/config/item_type_storage.hpp"
#include "game/config/levels_storage.hpp"
#include "game/config/truck_settings.hpp"
#include "game/core/mono_singleton.hpp"

namespace Game {

// Holds the five configuration assets; every static property looks the singleton up afresh.
class Settings : public MonoSingleton<Settings> {
 public:
  using MonoSingleton::MonoSingleton;

  std::shared_ptr<Game::BoxStorage> boxSettings;
  std::shared_ptr<Game::ItemTypeStorage> itemTypesSettings;
  std::shared_ptr<Game::LevelsStorage> levelsStorage;
  std::shared_ptr<Game::CaseFillSetings> caseFillSetings;
  std::shared_ptr<Game::TruckSettings> truckSettings;

  // Inside the class this function hides the type of the same name, so the types are written with
  // Game:: in front.
  static Game::BoxStorage& BoxStorage() { return *Instance()->boxSettings; }
  static Game::ItemTypeStorage& ItemTypeStorage() { return *Instance()->itemTypesSettings; }
  static std::vector<ItemTypeSettings>& ItemTypes() {
    return Instance()->itemTypesSettings->ItemTypes;
  }
  static Game::LevelsStorage& LevelsStorage() { return *Instance()->levelsStorage; }
  static std::vector<LevelSettings>& Levels() { return Instance()->levelsStorage->Levels; }
  static Game::CaseFillSetings& CaseFillSeting() { return *Instance()->caseFillSetings; }
  static Game::TruckSettings& TruckSettings() { return *Instance()->truckSettings; }
};

}  // namespace Game
