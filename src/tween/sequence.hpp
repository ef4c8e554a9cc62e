#pragma once

#include <functional>

#include "tween/tween.hpp"

namespace tween {

// A handle to a sequence: tweens, pauses and calls laid out on one time line and played as one
// tween. Build it in the frame it is created; it starts counting at the next step. A tween put
// into a sequence is played by the sequence alone; killing it kills the sequence.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;

  // At the current end; Join then places tweens at the start of this one.
  Sequence& Append(const HandleBase& tween);
  // At the start of the tween last appended or inserted (0 when there is none).
  Sequence& Join(const HandleBase& tween);
  // At atTime seconds from the start; the sequence grows to hold it.
  Sequence& Insert(float atTime, const HandleBase& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

  operator Tween() const {
    Tween same;
    static_cast<HandleBase&>(same) = *this;
    return same;
  }

 private:
  friend class Tweens;
  using TweenHandle::TweenHandle;
};

}  // namespace tween
