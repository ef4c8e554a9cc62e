#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/random.hpp"

namespace Game {

// The game's random draws, all from the engine's shared generator.
class RandomHelper {
 public:
  // Both ends included.
  static float GetRandom(float min, float max) { return engine::Random::Range(min, max); }
  // min included, max excluded; min when max equals min.
  static int32_t GetRandom(int32_t min, int32_t max) { return engine::Random::Range(min, max); }
  // True when a draw from 0 to 1 (both included) is below chance.
  static bool GetRandom(float chance) { return engine::Random::Value() < chance; }
  // Drawn in the order x, y, z.
  static glm::vec3 GetRandomVector3(const glm::vec3& min, const glm::vec3& max);

  template <class C>
  static int32_t GetRandomIndex(const C* collection) {
    if (collection == nullptr) {
      return 0;
    }
    return engine::Random::Range(0, static_cast<int32_t>(collection->size()));
  }

  // The list must not be empty.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))];
  }
};

}  // namespace Game
