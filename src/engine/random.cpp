/*
 * Produces the game's pseudo-random numbers from four 32-bit words of state. Seed fills the words
 * from one 64-bit seed, NextU32 advances them, and the float and integer draws are derived from
 * its result. The static Random functions forward to the current engine's generator, so they share
 * one sequence with direct users of it.
 */
#include "engine/random.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t x = seed;
  const uint64_t a = SplitMix(x);
  const uint64_t b = SplitMix(x);
  _s[0] = static_cast<uint32_t>(a);
  _s[1] = static_cast<uint32_t>(a >> 32);
  _s[2] = static_cast<uint32_t>(b);
  _s[3] = static_cast<uint32_t>(b >> 32);
  // A state of all zeros would stay zero, since the step only shifts, rotates and xors it.
  if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) {
    _s[0] = 1;
  }
}

uint32_t RandomGenerator::NextU32() {
  const uint32_t result = Rotl(_s[1] * 5, 7) * 9;
  const uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

float RandomGenerator::Value() {
  // 2^23 + 1 equally spaced values from 0 to 1, so both ends can come up.
  constexpr uint32_t kSteps = 1u << 23;
  // n runs from 0 to 8388608, which a float holds exactly: 4194304 gives 0.5.
  const uint32_t n = NextU32() % (kSteps + 1);
  return static_cast<float>(n) / static_cast<float>(kSteps);
}

float RandomGenerator::Range(float min, float max) {
  return min + (max - min) * Value();
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
  // Nothing is drawn here, so an empty range leaves the sequence where it was.
  if (max <= min) {
    return min;
  }
  // Taken in 64 bits because the difference can overflow an int32_t: -2147483648 to 2147483647
  // spans 4294967295.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(NextU32() % span));
}

void Random::InitState(uint64_t seed) {
  Generator().Seed(seed);
}
float Random::Value() {
  return Generator().Value();
}
float Random::Range(float min, float max) {
  return Generator().Range(min, max);
}
int32_t Random::Range(int32_t min, int32_t max) {
  return Generator().Range(min, max);
}
RandomGenerator& Random::Generator() {
  return Engine::Current().GetRandom();
}

}  // namespace engine
