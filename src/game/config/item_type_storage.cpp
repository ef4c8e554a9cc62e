/*
 * Answers questions about item types: a random template, whether a level may use the type, and its
 * hint picture, which is drawn on demand.
 */
#include "game/config/item_type_storage.hpp"

#include <algorithm>

#include "engine/random.hpp"

namespace Game {

engine::Ref<BoxItemView> ItemTypeSettings::GetRandomTemplate() const {
  // The upper end is excluded, so the draw is a valid index provided there is at least one
  // template.
  const int32_t i = engine::Random::Range(0, static_cast<int32_t>(Templates.size()));
  return Templates[static_cast<size_t>(i)];
}

bool ItemTypeSettings::CanUse(int32_t level) const {
  const bool listed = std::find(levels.begin(), levels.end(), level) != levels.end();
  switch (levelRule) {
    case LevelRuleType::AllLevels:
      return true;
    case LevelRuleType::SelectedOnly:
      return listed;
    case LevelRuleType::ExcludeSelected:
      return !listed;
    // Only the first element counts for the two threshold rules.
    case LevelRuleType::UnlockLevel:
      // With levels {5, 9}, level 5 and up pass here, while LockLevel passes those below 5; an
      // empty list passes none.
      return !levels.empty() && level >= levels[0];
    case LevelRuleType::LockLevel:
      return !levels.empty() && level < levels[0];
  }
  return false;
}

const std::shared_ptr<engine::Texture>& ItemTypeStorage::HintImageOf(size_t type, bool expert) {
  ItemTypeSettings& settings = ItemTypes[type];
  std::shared_ptr<engine::Texture>& picture =
      expert ? settings.ExpertHintImage : settings.HintImage;
  // Drawn at the first request and then kept, separately for each look. Without a draw function
  // the result stays null.
  if (picture == nullptr && settings.drawHintImage) {
    picture = settings.drawHintImage(expert ? XRayMaterial : XRayDenyMaterial);
  }
  return picture;
}

}  // namespace Game
