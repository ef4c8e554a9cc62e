#pragma once

#include <cstdint>

namespace Game {

// Whether an item (and, through its box type, a whole case) may pass.
enum class LevelItemType : int32_t { Permitted = 0, Outlaw = 1 };

}  // namespace Game
