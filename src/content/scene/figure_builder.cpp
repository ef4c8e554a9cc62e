/*
 * Builds a figure from its description: a root object at the figure's pose, a tree of part objects
 * below it, and an animator whose controller is made from the figure's states. Parts and states
 * refer to each other by name, and the names are resolved here while building. MakeSolidMaterial
 * and BuildParts can also be used without a whole figure.
 */
#include "content/scene/figure_builder.hpp"

#include <map>

#include "engine/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/kept_primitives.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/actors/material_property_block.hpp"
#include "game/actors/rotate_animator.hpp"

namespace content {
namespace {

// Round shapes take size.x as their diameter, so a size.x of 2 gives a radius of 1. A cylinder's
// height is size.y, a sphere ignores y and z, and any name other than these two gives a box.
std::shared_ptr<engine::Mesh> MeshOf(const FigurePart& part) {
  if (part.shape == "cylinder") {
    return engine::KeptPrimitives::Cylinder(part.size.x * 0.5f, part.size.y);
  }
  if (part.shape == "sphere") {
    return engine::KeptPrimitives::Sphere(part.size.x * 0.5f);
  }
  return engine::KeptPrimitives::Box(part.size);
}

// Adds all the states before any transition, because then and from may name states that come later
// in the list.
std::shared_ptr<const engine::AnimatorController> MakeController(const FigureDescription& figure) {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const FigureState& state : figure.states) {
    controller->AddState(state.name, state.clip);
  }
  for (const FigureState& state : figure.states) {
    const int to = controller->FindState(state.name);
    if (!state.trigger.empty()) {
      // No source states means the trigger works from any state; otherwise each listed state gets
      // its own transition.
      if (state.from.empty()) {
        controller->AddTriggerTransition(engine::AnimatorController::kAnyState, to, state.trigger);
      }
      for (const std::string& from : state.from) {
        controller->AddTriggerTransition(controller->FindState(from), to, state.trigger);
      }
    }
    if (!state.then.empty()) {
      controller->AddExitTransition(to, controller->FindState(state.then));
    }
  }
  return controller;
}

}  // namespace

// Any shader name other than "unlit" and "transparent" falls back to the standard shader.
std::shared_ptr<engine::Material> MakeSolidMaterial(const StageLook& look,
                                                    const std::string& name) {
  engine::ShaderKind shader = engine::ShaderKind::Standard;
  if (look.shader == "unlit") {
    shader = engine::ShaderKind::Unlit;
  } else if (look.shader == "transparent") {
    shader = engine::ShaderKind::Transparent;
  }
  auto material = std::make_shared<engine::Material>(shader, name);
  material->SetColor(look.color);
  material->SetColor("_EmissionColor", look.emission);
  material->SetFloat("_Metallic", look.metallic);
  material->SetFloat("_Glossiness", look.gloss);
  return material;
}

// A parent must come before its children in parts: built.at throws for a name not yet built. If
// two parts share a name, later children attach to the second.
void BuildParts(engine::Engine& e, const std::vector<FigurePart>& parts, engine::Transform& root,
                const std::string& prefix, std::shared_ptr<engine::Material> universal) {
  std::map<std::string, engine::Transform*> built;
  for (const FigurePart& part : parts) {
    engine::Transform* under = part.parent.empty() ? &root : built.at(part.parent);
    engine::GameObject& object = e.CreateGameObject(part.name, under);
    object.GetTransform().SetLocalPosition(part.position);
    object.GetTransform().SetLocalEulerAngles(part.rotation);
    if (!part.shape.empty()) {
      auto* renderer = object.AddComponent<engine::MeshRenderer>();
      renderer->SetMesh(MeshOf(part));
      if (part.blockColor) {
        // Made at the first part that needs it and kept for the rest of this call. The pointer is
        // passed by value, so the caller does not receive the new material.
        if (!universal) {
          universal = MakeSolidMaterial(StageLook{}, prefix + " universal");
        }
        renderer->SetSharedMaterial(universal);
        object.AddComponent<Game::MaterialPropertyBlock>()->Materials = {
            Game::MaterialBlock{*part.blockColor, part.blockMetallic}};
      } else {
        renderer->SetSharedMaterial(MakeSolidMaterial(part.look, prefix + " " + part.name));
      }
    }
    if (part.spin != glm::vec3(0.0f)) {
      auto* rotator = object.AddComponent<Game::RotateAnimator>();
      rotator->cashedTransform = &object;
      rotator->speed = part.spin;
    }
    built[part.name] = &object.GetTransform();
  }
}

engine::GameObject& BuildFigure(engine::Engine& e, const FigureDescription& figure,
                                engine::Transform* parent) {
  engine::GameObject& root = e.CreateGameObject(figure.name, parent);
  root.GetTransform().SetLocalPosition(figure.position);
  root.GetTransform().SetLocalEulerAngles(figure.rotation);
  // With no material passed in, each figure makes its own for its parts with a block colour.
  BuildParts(e, figure.parts, root.GetTransform(), figure.name, nullptr);
  root.AddComponent<engine::Animator>()->SetController(MakeController(figure));
  return root;
}

}  // namespace content
