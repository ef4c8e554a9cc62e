#pragma once

#include <cstdint>

namespace Game {

// The game's 32-bit integer arithmetic wraps around instead of overflowing: the counters are
// unbounded (levels, points, money), and at the top of the range they go on from the bottom.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMultiply(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace Game
