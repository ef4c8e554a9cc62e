#pragma once

#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "uikit/canvas_group.hpp"

namespace Game {

// The scanner's screen overlay: shown, it is opaque and takes the touches that fall on it;
// hidden, it is clear and lets them through.
class XRayView : public MonoSingleton<XRayView> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Ref<uikit::CanvasGroup> canvasGroup;

  void SetActive(bool isActive);
};

}  // namespace Game
