/*
 * Draws a vector one component at a time.
 */
#include "game/levels/random_helper.hpp"

namespace Game {

glm::vec3 RandomHelper::GetRandomVector3(const glm::vec3& min, const glm::vec3& max) {
  // Separate statements fix the draw order; constructor arguments could be evaluated in another.
  const float x = engine::Random::Range(min.x, max.x);
  const float y = engine::Random::Range(min.y, max.y);
  const float z = engine::Random::Range(min.z, max.z);
  return {x, y, z};
}

}  // namespace Game
