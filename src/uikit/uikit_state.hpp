#pragma once

#include <vector>

namespace engine {
class Engine;
}

namespace uikit {

class Canvas;
class WorldLabel;

// The UI toolkit's state for one engine (engine_state.hpp): the enabled canvases and world-space
// labels that the backend draws.
struct UikitState {
  explicit UikitState(engine::Engine& /*engine*/) {
    canvases.reserve(16);
    worldLabels.reserve(64);
  }

  std::vector<Canvas*> canvases;  // by sorting order, then the order they were enabled
  std::vector<WorldLabel*> worldLabels;

  static UikitState& Current();
};

}  // namespace uikit
