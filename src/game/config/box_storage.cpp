/*
 * Picks a colour by random index, which needs at least one entry in Colors.
 */
#include "game/config/box_storage.hpp"

#include "game/levels/random_helper.hpp"

namespace Game {

glm::vec4 BoxSettings::GetRandomColor() const {
  return Colors[static_cast<size_t>(
      RandomHelper::GetRandom(0, static_cast<int32_t>(Colors.size())))];
}

}  // namespace Game
