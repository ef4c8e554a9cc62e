/*
 * Builds opacity tweens: the three overloads hand their component to one template, which reads and
 * writes its Alpha through the current Tweens.
 */
#include "uikit/ui_tweens.hpp"

#include "tween/tweens.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/graphic.hpp"
#include "uikit/world_label.hpp"

namespace uikit {
namespace {

template <class T>
tween::Tween FadeOf(T& faded, float end, float duration) {
  // The two accessors run after this function has returned, so they capture a copy of this
  // pointer.
  T* target = &faded;
  return tween::Tweens::Current()
      .Float([target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, end,
             duration)
      .SetTarget(faded);
}

}  // namespace

tween::Tween Fade(CanvasGroup& group, float end, float duration) {
  return FadeOf(group, end, duration);
}

tween::Tween Fade(Graphic& graphic, float end, float duration) {
  return FadeOf(graphic, end, duration);
}

tween::Tween Fade(WorldLabel& label, float end, float duration) {
  return FadeOf(label, end, duration);
}

}  // namespace uikit
