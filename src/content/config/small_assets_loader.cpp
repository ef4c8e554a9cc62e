#include "content/config/configuration.hpp"
#include "content/json_file.hpp"
#include "game/config/settings.hpp"

namespace content {

std::shared_ptr<Game::CaseFillSetings> LoadCaseFill(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  auto fill = std::make_shared<Game::CaseFillSetings>();
  fill->border = f.Vec3(f.Field(root, "", "border"), "border");
  fill->DefaultRotation = f.Vec3(f.Field(root, "", "DefaultRotation"), "DefaultRotation");
  fill->minRotation = f.Vec3(f.Field(root, "", "minRotation"), "minRotation");
  fill->maxRotation = f.Vec3(f.Field(root, "", "maxRotation"), "maxRotation");
  return fill;
}

std::shared_ptr<Game::TruckSettings> LoadTruck(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  auto truck = std::make_shared<Game::TruckSettings>();
  truck->UnloadingTime = f.Float(f.Field(root, "", "UnloadingTime"), "UnloadingTime");
  truck->UnloadingDelay = f.Float(f.Field(root, "", "UnloadingDelay"), "UnloadingDelay");
  truck->IntervalTime = f.Float(f.Field(root, "", "IntervalTime"), "IntervalTime");
  truck->AnimationSpeed = f.Float(f.Field(root, "", "AnimationSpeed"), "AnimationSpeed");
  return truck;
}

Configuration LoadConfiguration(const std::filesystem::path& folder, const AssetLookup& lookup) {
  Configuration c;
  c.levels = LoadLevels(folder / kLevelsFile);
  c.itemTypes = LoadItemTypes(folder / kItemTypesFile, lookup);
  c.boxes = LoadBoxes(folder / kBoxesFile, lookup);
  c.caseFill = LoadCaseFill(folder / kCaseFillFile);
  c.truck = LoadTruck(folder / kTruckFile);
  return c;
}

void Configuration::ApplyTo(Game::Settings& settings) const {
  settings.levelsStorage = levels;
  settings.itemTypesSettings = itemTypes;
  settings.boxSettings = boxes;
  settings.caseFillSetings = caseFill;
  settings.truckSettings = truck;
}

}  // namespace content
