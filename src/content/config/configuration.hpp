#pragma once

#include <filesystem>
#include <memory>

#include "content/config/asset_lookup.hpp"
#include "game/config/box_storage.hpp"
#include "game/config/case_fill_setings.hpp"
#include "game/config/item_type_storage.hpp"
#include "game/config/levels_storage.hpp"
#include "game/config/truck_settings.hpp"

namespace Game {
class Settings;
}

namespace content {

// The five configuration assets, as read from a folder of JSON files.
struct Configuration {
  std::shared_ptr<Game::LevelsStorage> levels;
  std::shared_ptr<Game::ItemTypeStorage> itemTypes;
  std::shared_ptr<Game::BoxStorage> boxes;
  std::shared_ptr<Game::CaseFillSetings> caseFill;
  std::shared_ptr<Game::TruckSettings> truck;

  // Hands the assets to a settings component, as the editor would.
  void ApplyTo(Game::Settings& settings) const;
};

// File names inside the configuration folder.
inline constexpr const char* kLevelsFile = "levels.json";
inline constexpr const char* kItemTypesFile = "item_types.json";
inline constexpr const char* kBoxesFile = "boxes.json";
inline constexpr const char* kCaseFillFile = "case_fill.json";
inline constexpr const char* kTruckFile = "truck.json";

// Throws ContentError for a missing file, a syntax error, a missing or mistyped field, a range
// whose Min exceeds Max, or a name the lookup does not know.
Configuration LoadConfiguration(const std::filesystem::path& folder,
                                const AssetLookup& lookup = {});

std::shared_ptr<Game::LevelsStorage> LoadLevels(const std::filesystem::path& file);
std::shared_ptr<Game::ItemTypeStorage> LoadItemTypes(const std::filesystem::path& file,
                                                     const AssetLookup& lookup);
std::shared_ptr<Game::BoxStorage> LoadBoxes(const std::filesystem::path& file,
                                            const AssetLookup& lookup);
std::shared_ptr<Game::CaseFillSetings> LoadCaseFill(const std::filesystem::path& file);
std::shared_ptr<Game::TruckSettings> LoadTruck(const std::filesystem::path& file);

}  // namespace content
