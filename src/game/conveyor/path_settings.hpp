#pragma once

#include <vector>

#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"

namespace Game {

class ConveyorLine;

// Names the scene's conveyor lines by their role. Lines holds every line the controller steps and
// listens to, in step order; the start, scanner and exit lines are among them.
class PathSettings : public MonoSingleton<PathSettings> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Ref<ConveyorLine> XRayLine;
  engine::Ref<ConveyorLine> AcceptLine;
  engine::Ref<ConveyorLine> DenyLine;
  std::vector<engine::Ref<ConveyorLine>> StartLines;
  std::vector<engine::Ref<ConveyorLine>> Lines;
};

}  // namespace Game
