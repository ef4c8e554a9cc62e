#pragma once

#include <cstdint>
#include <string_view>

namespace tween {

// How a tween's progress (0 to 1 in time) maps to progress in value.
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
};

// The eased value of t (0 to 1). Every ease gives 0 at 0 and 1 at 1; the Back eases overshoot
// in between.
float Evaluate(Ease ease, float t);

// The name as written in scene data ("OutQuad"); TryParseEase reads it back.
std::string_view EaseName(Ease ease);
bool TryParseEase(std::string_view name, Ease& ease);

}  // namespace tween
