/*
 * Turns an ActorsDescription into scene objects and wires their game components together.
 * BuildActors makes the lamps, the worker, the props and the vehicles, and ends with the camera
 * controller. Lamps and camera attach to objects already in the active scene, found by name or by
 * tag, so those have to be there first; the other actors get new objects. Figures come from
 * BuildFigure and prop solids from BuildParts, after which the components are given references to
 * the objects just made.
 */
#include "content/scene/actors_builder.hpp"

#include "content/scene/figure_builder.hpp"
#include "engine/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/animator_visible_off.hpp"
#include "game/actors/camera_controller.hpp"
#include "game/actors/car_controller.hpp"
#include "game/actors/decor_random.hpp"
#include "game/actors/light_view.hpp"
#include "game/actors/truck_object.hpp"
#include "game/actors/truck_path_point.hpp"
#include "game/actors/worker_controller.hpp"
#include "game/actors/worker_object.hpp"
#include "game/actors/x_ray_light_controller.hpp"
#include "game/actors/x_ray_tool.hpp"

namespace content {
namespace {

// The first living object with this name wins, so a later one of the same name is not found. Dead
// objects still in the list are skipped. Null when nothing matches.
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
  // The off look is the material the stage gave the solid, in slot 0. A body without a renderer
  // leaves offMaterial unset.
  if (engine::Renderer* renderer = view->meshRenderer.Get()) {
    view->offMaterial = renderer->SharedMaterial(0);
  }
  view->onMaterial = MakeSolidMaterial(lamp.on, lamp.body + " lit");
  if (engine::GameObject* light = FindObject(e, lamp.light)) {
    view->lightPoint = light->GetComponent<engine::Light>();
  }
  return view;
}

// Variants go under a Holder child and into the chooser's list, while the prop's own parts hang
// directly from the root, outside that list. The root carries the prop's pose for both.
void BuildProp(engine::Engine& e, const PropDescription& prop,
               const std::shared_ptr<engine::Material>& universal) {
  engine::GameObject& root = e.CreateGameObject(prop.name);
  root.GetTransform().SetLocalPosition(prop.position);
  root.GetTransform().SetLocalEulerAngles(prop.rotation);
  if (!prop.variants.empty()) {
    // The chooser draws when it is enabled, so the holder and the variants exist before it.
    engine::GameObject& holder = e.CreateGameObject("Holder", &root.GetTransform());
    std::vector<engine::Ref<engine::GameObject>> decors;
    for (const PropVariant& variant : prop.variants) {
      engine::GameObject& object = e.CreateGameObject(variant.name, &holder.GetTransform());
      object.GetTransform().SetLocalEulerAngles(variant.rotation);
      BuildParts(e, variant.parts, object.GetTransform(), prop.name + " " + variant.name,
                 universal);
      decors.emplace_back(&object);
    }
    auto* chooser = root.AddComponent<Game::DecorRandom>();
    chooser->Decors = std::move(decors);
    chooser->PercentShow = prop.percentShow;
  }
  BuildParts(e, prop.parts, root.GetTransform(), prop.name, universal);
  // Added last, when the solids of the parts and of all variants are already below the root.
  if (prop.drawAfterTransparent) {
    root.AddComponent<Game::XRayTool>();
  }
}

// The vehicle's figure with its truck object, its start pose, its stretches with their waypoints
// and its controller, all under one object named after it.
void BuildVehicle(engine::Engine& e, const VehicleDescription& vehicle) {
  engine::GameObject& group = e.CreateGameObject(vehicle.figure.name + " Route");
  // Figure, start and stretches are siblings under the group, so moving the figure does not carry
  // its own waypoints along.
  engine::GameObject& figure = BuildFigure(e, vehicle.figure, &group.GetTransform());
  auto* truck = figure.AddComponent<Game::TruckObject>();
  truck->root = &figure;
  truck->animator = figure.GetComponent<engine::Animator>();
  if (vehicle.pauseOffScreen) {
    // The guard hears of visibility through a renderer on its own object: the first solid.
    std::vector<engine::Renderer*> renderers;
    figure.GetComponentsInChildren(renderers, true);
    // A figure without renderers gets no guard.
    if (!renderers.empty()) {
      renderers.front()
          ->GetGameObject()
          .AddComponent<Game::AnimatorVisibleOff>()
          ->AnimatorComponent = truck->animator;
    }
  }
  engine::GameObject& start = e.CreateGameObject("Start", &group.GetTransform());
  // A world pose, held by an object of its own because the figure's pose changes as it drives. The
  // figure is put at the same pose at the end.
  start.GetTransform().SetPosition(vehicle.startPosition);
  start.GetTransform().SetEulerAngles(vehicle.startRotation);
  auto* car = group.AddComponent<Game::CarController>();
  car->StyleNumber = vehicle.style;
  car->car = truck;
  car->startPosition = &start;
  // The controller gets the points in the order of the stretches. Two targets in the first stretch
  // give an object "Stretch 0" with the children "Waypoint 0", "Waypoint 1" and "Rotation".
  for (size_t i = 0; i < vehicle.stretches.size(); ++i) {
    const StretchDescription& s = vehicle.stretches[i];
    engine::GameObject& object =
        e.CreateGameObject("Stretch " + std::to_string(i), &group.GetTransform());
    auto* point = object.AddComponent<Game::TruckPathPoint>();
    for (size_t k = 0; k < s.targets.size(); ++k) {
      engine::GameObject& target =
          e.CreateGameObject("Waypoint " + std::to_string(k), &object.GetTransform());
      target.GetTransform().SetPosition(s.targets[k]);
      point->targets.emplace_back(&target);
    }
    // This object serves only to carry an orientation; its position is left alone. It is made for
    // lookAtMode stretches too, so point->rotation is set in either case.
    engine::GameObject& turn = e.CreateGameObject("Rotation", &object.GetTransform());
    turn.GetTransform().SetEulerAngles(s.rotation);
    point->rotation = &turn;
    point->moveTime = s.moveTime;
    point->rotationTime = s.rotationTime;
    point->lookAtMode = s.lookAtMode;
    point->easeMode = s.ease;
    car->points.emplace_back(point);
  }
  // Where it waits to come in.
  figure.GetTransform().SetPosition(vehicle.startPosition);
  figure.GetTransform().SetEulerAngles(vehicle.startRotation);
}

// The main camera's picture has the screen's size from the start, as on a device, so the camera
// controller widens the view for the screen the game starts on.
void BuildCameraController(engine::Engine& e) {
  for (const auto& object : e.ActiveScene().Objects()) {
    // A tagged object without a camera is passed over, and the search ends at the first that has
    // one. If there is none, no controller is added.
    if (!object->IsAlive() || !object->CompareTag("MainCamera")) {
      continue;
    }
    if (auto* camera = object->GetComponent<engine::Camera>()) {
      const engine::InputState& input = e.GetInput();
      // Set before the controller is added, so that it finds the screen's size in place.
      camera->SetPixelSize(input.ScreenWidth(), input.ScreenHeight());
      object->AddComponent<Game::CameraController>();
      return;
    }
  }
}

}  // namespace

void BuildActors(engine::Engine& e, const ActorsDescription& actors) {
  auto* lights =
      e.CreateGameObject("XRayLightController").AddComponent<Game::XRayLightController>();
  // Either reference is null when the scene lacks that lamp's solid.
  lights->greenLight = BuildLamp(e, actors.greenLamp);
  lights->redLight = BuildLamp(e, actors.redLamp);

  engine::GameObject& figure = BuildFigure(e, actors.worker);
  auto* worker = figure.AddComponent<Game::WorkerObject>();
  worker->animator = figure.GetComponent<engine::Animator>();
  e.CreateGameObject("WorkerController").AddComponent<Game::WorkerController>()->worker = worker;

  // Made once and passed to every prop, so one instance serves them all.
  auto universal = MakeSolidMaterial(StageLook{}, "Props universal");
  for (const PropDescription& prop : actors.props) {
    BuildProp(e, prop, universal);
  }
  for (const VehicleDescription& vehicle : actors.vehicles) {
    BuildVehicle(e, vehicle);
  }
  BuildCameraController(e);
}

}  // namespace content
