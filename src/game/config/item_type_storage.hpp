#pragma once

#include <cstdint>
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

struct ItemTypeSettings {
  std::string Name;
  std::shared_ptr<engine::Texture> HintImage;
  // The same picture in the permitted look, which expert play gives outlawed items.
  std::shared_ptr<engine::Texture> ExpertHintImage;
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
};

}  // namespace Game
