#include "content/scene/actors_builder.hpp"

#include "content/scene/figure_builder.hpp"
#include "engine/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/light_view.hpp"
#include "game/actors/worker_controller.hpp"
#include "game/actors/worker_object.hpp"
#include "game/actors/x_ray_light_controller.hpp"

namespace content {
namespace {

engine::GameObject* FindObject(engine::Engine& e, const std::string& name) {
  for (const auto& object : e.ActiveScene().Objects()) {
    if (object->IsAlive() && object->Name() == name) {
      return object.get();
    }
  }
  return nullptr;
}

// The loader has checked that the stage holds both objects; a stage built without them leaves
// the lamp without a body or a light.
engine::Ref<Game::LightView> BuildLamp(engine::Engine& e, const LampDescription& lamp) {
  engine::GameObject* body = FindObject(e, lamp.body);
  if (body == nullptr) {
    return nullptr;
  }
  auto* view = body->AddComponent<Game::LightView>();
  view->meshRenderer = body->GetComponent<engine::Renderer>();
  if (engine::Renderer* renderer = view->meshRenderer.Get()) {
    view->offMaterial = renderer->SharedMaterial(0);
  }
  view->onMaterial = MakeSolidMaterial(lamp.on, lamp.body + " lit");
  if (engine::GameObject* light = FindObject(e, lamp.light)) {
    view->lightPoint = light->GetComponent<engine::Light>();
  }
  return view;
}

}  // namespace

void BuildActors(engine::Engine& e, const ActorsDescription& actors) {
  auto* lights =
      e.CreateGameObject("XRayLightController").AddComponent<Game::XRayLightController>();
  lights->greenLight = BuildLamp(e, actors.greenLamp);
  lights->redLight = BuildLamp(e, actors.redLamp);

  engine::GameObject& figure = BuildFigure(e, actors.worker);
  auto* worker = figure.AddComponent<Game::WorkerObject>();
  worker->animator = figure.GetComponent<engine::Animator>();
  e.CreateGameObject("WorkerController").AddComponent<Game::WorkerController>()->worker = worker;
}

}  // namespace content
