/*
 * Works out in one pass which enabled renderers a camera sees, and tells the components of a
 * renderer's object only when that answer changes. Install hooks the pass to the Draw phase.
 */
#include "engine/render/visibility.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

template <class Hook>
void Tell(GameObject& object, Hook hook) {
  // Hooks may switch things on or off; walk by index over what is there now.
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (c.IsAlive() && c.Enabled()) {
      hook(c);
    }
  }
}

}  // namespace

void Visibility::Update() {
  const auto& renderers = Renderer::AllEnabled();
  const auto& cameras = Camera::AllCameras();
  // By index, as hooks may enable or disable renderers and so change this very list, which can
  // invalidate iterators.
  for (size_t i = 0; i < renderers.size(); ++i) {
    Renderer& renderer = *renderers[i];
    bool seen = false;
    for (const Camera* camera : cameras) {
      if (renderer.IsVisibleTo(*camera)) {
        seen = true;
        break;
      }
    }
    if (seen == renderer._visible) {
      continue;
    }
    // Stored before the hooks run, so IsVisible already gives the new answer inside them.
    renderer._visible = seen;
    if (seen) {
      Tell(renderer.GetGameObject(), [](Component& c) { c.OnBecameVisible(); });
    } else {
      Tell(renderer.GetGameObject(), [](Component& c) { c.OnBecameInvisible(); });
    }
  }
}

void Visibility::Install(Engine& engine) {
  engine.AddPhaseHandler(FramePhase::Draw, &Update);
}

}  // namespace engine
