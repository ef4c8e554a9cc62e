#pragma once

namespace engine {

class Engine;

// Which renderers the cameras see. A pass marks every enabled renderer seen or not by the enabled
// cameras and tells the components on a renderer's object when that changes (OnBecameVisible,
// OnBecameInvisible). Install runs a pass in every frame's drawing phase, before a backend draws.
class Visibility {
 public:
  static void Update();
  static void Install(Engine& engine);
};

}  // namespace engine
