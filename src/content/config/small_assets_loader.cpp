/*
 * Loads the case filling and truck settings, and puts the whole configuration together from its
 * five files. Case filling requires each of its fields, while the truck file may leave out any of
 * its own. The result is then handed to the game's settings component.
 */
#include "content/config/configuration.hpp"
#include "content/json_file.hpp"
#include "game/config/settings.hpp"

#include <string_view>

namespace content {

std::shared_ptr<Game::CaseFillSetings> LoadCaseFill(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"border", "DefaultRotation", "minRotation", "maxRotation"});
  auto fill = std::make_shared<Game::CaseFillSetings>();
  fill->border = f.Vec3(f.Field(root, "", "border"), "border");
  for (auto [key, target] : {std::pair{"DefaultRotation", &fill->DefaultRotation},
                             std::pair{"minRotation", &fill->minRotation},
                             std::pair{"maxRotation", &fill->maxRotation}}) {
    *target = f.Vec3(f.Field(root, "", key), key);
    f.Degrees(*target, key);
  }
  f.Finish();
  return fill;
}

// An empty object is a valid truck file.
std::shared_ptr<Game::TruckSettings> LoadTruck(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"UnloadingTime", "UnloadingDelay", "IntervalTime", "AnimationSpeed"});
  // A field left out keeps the value of a newly made asset.
  auto truck = std::make_shared<Game::TruckSettings>();
  for (auto [key, target] : {std::pair{"UnloadingTime", &truck->UnloadingTime},
                             std::pair{"UnloadingDelay", &truck->UnloadingDelay},
                             std::pair{"IntervalTime", &truck->IntervalTime},
                             std::pair{"AnimationSpeed", &truck->AnimationSpeed}}) {
    if (f.HasField(root, key)) {
      *target = f.Float(root.at(key), key);
      // The vehicle's waits and its animations' speed factor run only with time going forward.
      if (!(*target > 0.0f)) {
        // The key is a plain char pointer, so it is wrapped in a string_view to compare the text
        // and not the addresses. A value of 0 for "UnloadingTime" gets the timer message, -1 for
        // "AnimationSpeed" the animation one.
        f.Note(key, std::string("expected a number above 0: ") +
                        (key == std::string_view("AnimationSpeed")
                             ? "the truck's animations would stand still or run backwards"
                             : "the truck's timer would never count it"));
      }
    }
  }
  f.Finish();
  return truck;
}

// The files are read one after another, and the first loader to throw ends the call: later files
// stay unread and no half-filled Configuration comes back. Only item types and boxes hold names to
// look up.
Configuration LoadConfiguration(const std::filesystem::path& folder, const AssetLookup& lookup) {
  Configuration c;
  c.levels = LoadLevels(folder / kLevelsFile);
  c.itemTypes = LoadItemTypes(folder / kItemTypesFile, lookup);
  c.boxes = LoadBoxes(folder / kBoxesFile, lookup);
  c.caseFill = LoadCaseFill(folder / kCaseFillFile);
  c.truck = LoadTruck(folder / kTruckFile);
  return c;
}

// Passes on the pointers, not copies of the assets. All five are assigned without a check, so a
// member that is still null replaces what the settings held before.
void Configuration::ApplyTo(Game::Settings& settings) const {
  settings.levelsStorage = levels;
  settings.itemTypesSettings = itemTypes;
  settings.boxSettings = boxes;
  settings.caseFillSetings = caseFill;
  settings.truckSettings = truck;
}

}  // namespace content
