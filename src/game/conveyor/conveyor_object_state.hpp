#pragma once

#include <cstdint>

namespace Game {

// Where a case is on its way through the scanner.
enum class ConveyorObjectState : uint8_t {
  InQueue = 0,
  AwaitXRay = 1,
  AwaitPlayer = 2,
  Accept = 3,
  Deny = 4,
};

}  // namespace Game
