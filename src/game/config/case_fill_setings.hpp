/*
 * Holds the base angles, in degrees, and the random range the packer adds to them.
 */
#pragma once

#include <glm/glm.hpp>

namespace Game {

struct CaseFillSetings {
  glm::vec3 border{0.0f};
  glm::vec3 DefaultRotation{0.0f};
  glm::vec3 minRotation{0.0f};
  glm::vec3 maxRotation{0.0f};
};

}  // namespace Game
