/*
 * Turns the item type and box files into the storages the game reads, replacing the names in them
 * with models, materials and picture drawers through the caller's lookups. Both loaders go the
 * same way: reject unknown keys, read the entries in file order, resolve each name, then call
 * Finish before returning. Fail ends the load at once, while Note records a problem and lets
 * reading go on. Item types take a second pass for their hint pictures, after the materials are
 * resolved.
 */
#include <array>

#include "content/config/configuration.hpp"
#include "content/json_file.hpp"
#include "engine/quoted_text.hpp"

namespace content {
namespace {

// The position of a name is cast straight to Game::LevelRuleType, so this order must match the
// enum's values: "ExcludeSelected" at index 2 becomes the value 2. A rule added to the enum needs
// its name here and in the message of ReadRule.
constexpr std::array<const char*, 5> kRuleNames = {"AllLevels", "SelectedOnly", "ExcludeSelected",
                                                   "UnlockLevel", "LockLevel"};

// Compares the text exactly, upper and lower case included. Nothing is returned after the loop, so
// the function relies on Fail never coming back.
Game::LevelRuleType ReadRule(const JsonFile& f, const nlohmann::json& value,
                             const std::string& path) {
  const std::string name = f.String(value, path);
  for (size_t i = 0; i < kRuleNames.size(); ++i) {
    if (name == kRuleNames[i]) {
      return static_cast<Game::LevelRuleType>(i);
    }
  }
  f.Fail(path,
         "expected one of AllLevels, SelectedOnly, ExcludeSelected, UnlockLevel, LockLevel, not " +
             engine::Quoted(name));
}

// A name the lookup does not know is noted; model, when set, is the model file the name stands
// for, whose own trouble the message then gives.
template <class T>
T Resolve(const JsonFile& f, const AssetLookup& lookups,
          const std::function<T(const std::string&)>& lookup, const std::string& name,
          const std::string& path, const char* kind, const std::string& model = {}) {
  // Without a lookup the name goes unchecked and the field stays empty, with no problem noted.
  // This lets a configuration load with the default AssetLookup, where no models or materials are
  // at hand.
  if (!lookup) {
    return T{};
  }
  T found = lookup(name);
  if (!found) {
    // Only callers that pass a model get a reason; materials pass none, so their message ends
    // after the name.
    std::string why = model.empty() || !lookups.whyMissing ? "" : lookups.whyMissing(model);
    // The model differs from the name only for hint pictures. For "hints/book" the message adds
    // that it is drawn from "items/book"; for an item or box model that would only say the name
    // twice.
    if (!why.empty() && model != name) {
      why = "it is drawn from the item model " + engine::Quoted(model) + ", and " + why;
    }
    f.Note(path, std::string("no ") + kind + " named " + engine::Quoted(name) +
                     (why.empty() ? "" : " (" + why + ")"));
  }
  // After a note this is still the empty value, which callers store so that the rest of the file
  // is read too.
  return found;
}

// The item model a hint picture is drawn from: "hints/book" from "items/book".
std::string PictureModel(const std::string& picture) {
  // Searching backwards from position 0 can match only at the very start, so the prefix further
  // inside a name does not count. "hints/book" loses its first six characters and becomes
  // "items/book".
  const std::string prefix = "hints/";
  return picture.rfind(prefix, 0) == 0 ? "items/" + picture.substr(prefix.size()) : "";
}

}  // namespace

std::shared_ptr<Game::ItemTypeStorage> LoadItemTypes(const std::filesystem::path& file,
                                                     const AssetLookup& lookup) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"ItemTypes", "XRayMaterial", "XRayDenyMaterial", "OutlineMaterial"});
  auto storage = std::make_shared<Game::ItemTypeStorage>();
  const auto& types = f.Array(f.Field(root, "", "ItemTypes"), "ItemTypes");
  // Each type's picture name and its place, drawn once the look is known.
  std::vector<std::pair<std::string, std::string>> hints;
  if (types.empty()) {
    f.Fail("ItemTypes", "expected at least one item type: cases are filled from them");
  }
  for (size_t i = 0; i < types.size(); ++i) {
    const std::string at = JsonFile::Index("ItemTypes", i);
    const auto& type = f.Object(types[i], at);
    f.OnlyKnown(type, at,
                {"Name", "HintImage", "Templates", "canBeForbidden", "levelRule", "levels"});
    Game::ItemTypeSettings s;
    s.Name = f.String(f.Field(type, at, "Name"), JsonFile::Join(at, "Name"));
    const std::string hintAt = JsonFile::Join(at, "HintImage");
    const std::string hint = f.String(f.Field(type, at, "HintImage"), hintAt);
    // One entry is added for each type, in file order, so that hints[i] belongs to ItemTypes[i] in
    // the last loop. Skipping a type in this loop would have to skip both lists.
    hints.emplace_back(hint, hintAt);
    const std::string templatesAt = JsonFile::Join(at, "Templates");
    const auto& templates = f.Array(f.Field(type, at, "Templates"), templatesAt);
    if (templates.empty()) {
      f.Fail(templatesAt, "expected at least one item model");
    }
    for (size_t k = 0; k < templates.size(); ++k) {
      const std::string tAt = JsonFile::Index(templatesAt, k);
      const std::string name = f.String(templates[k], tAt);
      // The name is passed a second time as the model, since here the two are the same and
      // whyMissing can be asked about it directly.
      s.Templates.push_back(Resolve(f, lookup, lookup.itemModel, name, tAt, "item model", name));
    }
    s.canBeForbidden =
        f.Bool(f.Field(type, at, "canBeForbidden"), JsonFile::Join(at, "canBeForbidden"));
    s.levelRule = ReadRule(f, f.Field(type, at, "levelRule"), JsonFile::Join(at, "levelRule"));
    // A type used on all levels never reads its list, so it may leave it out.
    const std::string levelsAt = JsonFile::Join(at, "levels");
    // For the other four rules the list is required. When an AllLevels type does carry one, it is
    // still read, so a mistyped entry in it is found as well.
    if (s.levelRule != Game::LevelRuleType::AllLevels || f.HasField(type, "levels")) {
      const auto& levels = f.Array(f.Field(type, at, "levels"), levelsAt);
      for (size_t k = 0; k < levels.size(); ++k) {
        s.levels.push_back(f.Int(levels[k], JsonFile::Index(levelsAt, k)));
      }
    }
    storage->ItemTypes.push_back(std::move(s));
  }
  // Each key is paired with the member it fills; the key also serves as the path in messages. All
  // three must be present in the file.
  for (auto [key, target] : {std::pair{"XRayMaterial", &storage->XRayMaterial},
                             std::pair{"XRayDenyMaterial", &storage->XRayDenyMaterial},
                             std::pair{"OutlineMaterial", &storage->OutlineMaterial}}) {
    *target =
        Resolve(f, lookup, lookup.material, f.String(f.Field(root, "", key), key), key, "material");
  }
  // Pictures are drawn when the board first shows their type; a name that draws nothing is an
  // error now all the same.
  for (size_t i = 0; i < hints.size(); ++i) {
    const auto& [hint, hintAt] = hints[i];
    // The drawer is stored, not run. PictureModel gives the item model behind the hint, so that a
    // missing picture can be explained by the trouble with that model.
    storage->ItemTypes[i].drawHintImage =
        Resolve(f, lookup, lookup.picture, hint, hintAt, "picture", PictureModel(hint));
  }
  f.Finish();
  return storage;
}

// Needs at least one box, but a box may have an empty Colors list, which passes without a note.
// Colors keep the order of the file.
std::shared_ptr<Game::BoxStorage> LoadBoxes(const std::filesystem::path& file,
                                            const AssetLookup& lookup) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"BoxSettings", "XRayMaterial", "Rotation"});
  auto storage = std::make_shared<Game::BoxStorage>();
  const auto& boxes = f.Array(f.Field(root, "", "BoxSettings"), "BoxSettings");
  if (boxes.empty()) {
    f.Fail("BoxSettings", "expected at least one box model");
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const std::string at = JsonFile::Index("BoxSettings", i);
    const auto& box = f.Object(boxes[i], at);
    f.OnlyKnown(box, at, {"Name", "Model", "Colors"});
    Game::BoxSettings s;
    s.Name = f.String(f.Field(box, at, "Name"), JsonFile::Join(at, "Name"));
    const std::string modelAt = JsonFile::Join(at, "Model");
    const std::string model = f.String(f.Field(box, at, "Model"), modelAt);
    s.Model = Resolve(f, lookup, lookup.boxModel, model, modelAt, "box model", model);
    const std::string colorsAt = JsonFile::Join(at, "Colors");
    const auto& colors = f.Array(f.Field(box, at, "Colors"), colorsAt);
    for (size_t k = 0; k < colors.size(); ++k) {
      s.Colors.push_back(f.Color(colors[k], JsonFile::Index(colorsAt, k)));
    }
    storage->BoxSettings.push_back(std::move(s));
  }
  storage->XRayMaterial = Resolve(f, lookup, lookup.material,
                                  f.String(f.Field(root, "", "XRayMaterial"), "XRayMaterial"),
                                  "XRayMaterial", "material");
  // x above y is a turn drawn between the two all the same.
  storage->Rotation = f.Vec2(f.Field(root, "", "Rotation"), "Rotation");
  f.Degrees(storage->Rotation, "Rotation");
  f.Finish();
  return storage;
}

}  // namespace content
