/*
 * Rolls the colour once, at construction, from the model's own entry, so that repeated reads of
 * one instance agree on the colour.
 */
#include "game/cases/box_visual_data.hpp"

#include "game/config/settings.hpp"
#include "game/levels/random_helper.hpp"

namespace Game {

BoxVisualData::BoxVisualData(int32_t settingsIndex)
    : _settingsIndex(settingsIndex),
      _color(
          Settings::BoxStorage().BoxSettings[static_cast<size_t>(settingsIndex)].GetRandomColor()) {
}

glm::vec4 BoxVisualData::GetRandomColor(const std::vector<glm::vec4>& colors) {
  return RandomHelper::GetRandom(colors);
}

}  // namespace Game
