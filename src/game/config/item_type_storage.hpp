#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.hpp"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Game {

class BoxItemView;

enum class LevelRuleType : int32_t {
  AllLevels = 0,
  SelectedOnly = 1,
  ExcludeSelected = 2,
  UnlockLevel = 3,
  LockLevel = 4,
};

// Draws an item type's picture for the board in a look (the material the scanner gives the item).
using HintImageDrawer =
    std::function<std::shared_ptr<engine::Texture>(const std::shared_ptr<engine::Material>& look)>;

struct ItemTypeSettings {
  std::string Name;
  // Both pictures are drawn when the board first shows the type (ItemTypeStorage::HintImageOf):
  // a level forbids a few types, and drawing all of them held up the game's first frame.
  std::shared_ptr<engine::Texture> HintImage;
  // The same picture in the permitted look, which expert play gives outlawed items.
  std::shared_ptr<engine::Texture> ExpertHintImage;
  // Unset where the pictures are given ready.
  HintImageDrawer drawHintImage;
  // Visual variants of the type; never empty in a valid configuration.
  std::vector<engine::Ref<BoxItemView>> Templates;
  bool canBeForbidden = false;
  LevelRuleType levelRule = LevelRuleType::AllLevels;
  std::vector<int32_t> levels;

  engine::Ref<BoxItemView> GetRandomTemplate() const;
  // level is the 0-based index into the configured levels.
  bool CanUse(int32_t level) const;
};

struct ItemTypeStorage {
  std::vector<ItemTypeSettings> ItemTypes;
  std::shared_ptr<engine::Material> XRayMaterial;
  std::shared_ptr<engine::Material> XRayDenyMaterial;
  std::shared_ptr<engine::Material> OutlineMaterial;

  // The HintImage of the type at index type, or with expert its ExpertHintImage, drawn now if it
  // is not yet; none where the type has no picture.
  const std::shared_ptr<engine::Texture>& HintImageOf(size_t type, bool expert);
};

}  // namespace Game
