#pragma once

#include <cstdint>

namespace Game {

// The stored progress. Every write is flushed to the device at once.
class SaveManager {
 public:
  static int32_t GetCurrentLevel();
  static void SetLevel(int32_t level);
  static int32_t GetScore();
  static void SetScore(int32_t money);
};

}  // namespace Game
