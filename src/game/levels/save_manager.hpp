#pragma once

#include <cstdint>

#include "engine/stored_settings.hpp"

namespace Game {

// The stored progress. Every write is flushed to the device at once.
class SaveManager {
 public:
  static int32_t GetCurrentLevel();
  static void SetLevel(int32_t level);
  static int32_t GetScore();
  static void SetScore(int32_t money);
  // The kinds of the keys the game keeps: a file holding one of them as a text is unreadable.
  static engine::StoredKinds StoredKinds();
};

}  // namespace Game
