#pragma once

#include <glm/glm.hpp>

namespace Game {

// The conveyor's vector tests. A direction shorter than 1e-5 counts as none, so a case standing on
// its target has no direction to it; two vectors count as equal within 1e-10 squared.
struct VectorRules {
  static constexpr float kNormalizeEpsilon = 1e-5f;
  static constexpr float kEqualSquaredEpsilon = 1e-10f;

  static glm::vec3 Normalized(const glm::vec3& value) {
    const float length = glm::length(value);
    if (length <= kNormalizeEpsilon) {
      return glm::vec3(0.0f);
    }
    return value / length;
  }

  static bool Equal(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < kEqualSquaredEpsilon;
  }
};

}  // namespace Game
