#pragma once

#include "engine/component.hpp"
#include "engine/input_state.hpp"

namespace Game {

// Nudges a UI element away from screen cut-outs when the safe area is inset on the left or at
// the bottom.
class MobileSafeArea : public engine::Component {
 public:
  using Component::Component;

  float SaveAreaHorizontal = 0.0f;
  float SaveAreaVetical = 0.0f;
  float SizeOffsetTop = 0.0f;
  float SizeOffsetBottom = 0.0f;

  void ApplySafeArea();
  // The element's anchors become the area's share of the screen.
  void ApplySafeAreaAuto(const engine::ScreenRect& area);

 protected:
  void Awake() override;
};

}  // namespace Game
