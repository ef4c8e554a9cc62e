#pragma once

#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "uikit/canvas_group.hpp"

namespace Game {

// The start overlay text; the start menu fades it out and switches it off.
class StartTextInside : public MonoSingleton<StartTextInside> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Ref<uikit::CanvasGroup> CanvasGroupInside;
};

}  // namespace Game
