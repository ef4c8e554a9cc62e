#pragma once

#include <cstdint>

namespace Game {

// A closed range of floats.
struct SettingsValue {
  float Min = 0.0f;
  float Max = 0.0f;
};

// A range of integers whose both ends are included when a value is rolled.
struct SettingsValueInt {
  int32_t Min = 0;
  int32_t Max = 0;
};

}  // namespace Game
