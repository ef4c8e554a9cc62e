#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

// The game's 32-bit integer arithmetic wraps around instead of overflowing: the internal counters
// and the ranges are unbounded, and at the top of the range they go on from the bottom.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMultiply(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// What the player keeps (money, the reached level) stops at the end of the range instead: a
// fortune never turns into a debt, nor the last level into a level below the first.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(int64_t{a} + int64_t{b}, kLowest, kHighest));
}

}  // namespace Game
