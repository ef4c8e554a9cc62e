#pragma once

#include "tween/tween_handle.hpp"

namespace tween {

// A handle to a tween made by Tweens (a sequence converts to one too).
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;

 private:
  friend class Tweens;
  using TweenHandle::TweenHandle;
};

}  // namespace tween
