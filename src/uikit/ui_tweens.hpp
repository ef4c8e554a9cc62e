#pragma once

#include "tween/tween.hpp"

namespace uikit {

class CanvasGroup;
class Graphic;
class WorldLabel;

// Opacity tweens of the UI, from the value when the tween starts to end. The faded component
// is their target, so they stop when it goes and kill by target finds them.
tween::Tween Fade(CanvasGroup& group, float end, float duration);
tween::Tween Fade(Graphic& graphic, float end, float duration);
tween::Tween Fade(WorldLabel& label, float end, float duration);

}  // namespace uikit
