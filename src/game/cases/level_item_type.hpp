#pragma once

#include <cstdint>

namespace Game {

// Whether an item (or, as a case's BoxType, a whole case) is allowed through.
enum class LevelItemType : int32_t {
  Permitted = 0,
  Outlaw = 1,
};

}  // namespace Game
