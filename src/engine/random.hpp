#pragma once

#include <cstdint>

namespace engine {

// The engine's one pseudo-random generator (xoshiro128**). Every draw of the game goes through
// it, so a seeded run repeats exactly.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0x5EED) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [min, max), min when max <= min.
  int32_t Range(int32_t min, int32_t max);

 private:
  uint32_t _s[4];
};

// Static view of the current engine's generator.
class Random {
 public:
  static void InitState(uint64_t seed);
  static float Value();
  static float Range(float min, float max);
  static int32_t Range(int32_t min, int32_t max);
  static RandomGenerator& Generator();
};

}  // namespace engine
