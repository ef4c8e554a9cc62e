#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_settings.hpp"

namespace engine {

class Camera;
class Light;
class Renderer;
class TemplateStore;

// Where the engine's state lives. Several engines may run side by side, each on its own thread
// (a balancing tool runs one headless engine per thread), so nothing of one engine is shared:
//
// - Members of `Engine`: time, random generator, stored settings, resources, input, scenes and
//   components, routines, delayed calls, and this `EngineState`.
// - `EngineState` (below): what the renderer reads (the registries of enabled cameras, lights
//   and renderers, and the render settings), the current template store, and one state object
//   per type for the layers above (the tween manager, the UI toolkit's canvases, the game's
//   enabled pools): `engine.LayerState<T>()`.
// - Per thread (`thread_local`), because they must outlive any one engine: the current engine
//   (`Engine::Current`), the object table behind every handle and `Ref` (a handle kept past its
//   engine then reads as none instead of reaching a newer engine's object), the log's capture
//   and print level, and the tween managers' ids.
// - Static lists that the game's design keeps static (the dispatcher's `UpdateThis`, the
//   control manager's `IsSwipe`, each singleton's registration) stay static members, declared
//   `thread_local`, so engines on different threads never meet. Engines one after another on
//   one thread see them empty: every component's handlers go with it.
struct EngineState {
  std::vector<Camera*> cameras;      // enabled, in the order they were enabled
  std::vector<Light*> lights;        // enabled
  std::vector<Renderer*> renderers;  // enabled
  RenderSettings renderSettings;
  TemplateStore* templates = nullptr;

  EngineState() {
    cameras.reserve(16);
    lights.reserve(16);
    renderers.reserve(4096);
  }
};

}  // namespace engine
