/*
 * Builds the models the packing tests instantiate, a case and an item, straight into a
 * TemplateStore. Each helper creates a root object under the given path, adds a box mesh and a
 * view, and sets the view's renderer by hand. The returned reference is the model held in the
 * store, so a test instantiates it before placing or packing anything.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"

namespace testing_support {

// A box model whose inner space runs from innerMin to innerMax, relative to the model's pivot.
inline Game::BoxView& MakeBoxTemplate(engine::TemplateStore& store, const std::string& path,
                                      const glm::vec3& innerMin, const glm::vec3& innerMax) {
  engine::GameObject& root = store.Create(path, "Box " + path);
  auto* renderer = root.AddComponent<engine::MeshRenderer>();
  // The mesh is 0.1 larger than the inner space on each axis: 1.0 x 0.5 x 1.0 inside gives 1.1 x
  // 0.6 x 1.1. The corner markers below, not the mesh, describe the inner space.
  renderer->SetMesh(engine::Primitives::Box(innerMax - innerMin + glm::vec3(0.1f)));
  renderer->SetSharedMaterials({std::make_shared<engine::Material>()});
  auto* view = root.AddComponent<Game::BoxView>();
  view->meshRenderer = renderer;
  auto marker = [&](const char* name, const glm::vec3& at) {
    engine::GameObject& m = store.CreateObject(name, &root);
    m.GetTransform().SetLocalPosition(at);
    return engine::Ref<engine::GameObject>(&m);
  };
  view->instancePoint = marker("InstancePoint", {0, innerMin.y, 0});
  // The two down corners and the up corner together touch both ends of the inner space on x, y and
  // z.
  view->downCorners = {marker("DownCorner 0", innerMin),
                       marker("DownCorner 1", {innerMax.x, innerMin.y, innerMin.z})};
  view->upCorners = {marker("UpCorner 0", innerMax)};
  return *view;
}

// An item model: one solid of the given size centred on its pivot, with two material slots.
inline Game::BoxItemView& MakeItemTemplate(engine::TemplateStore& store, const std::string& path,
                                           const glm::vec3& size) {
  engine::GameObject& root = store.Create(path, path);
  auto* renderer = root.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(engine::Primitives::Box(size));
  auto paint = std::make_shared<engine::Material>();
  renderer->SetSharedMaterials({paint, paint});
  auto* view = root.AddComponent<Game::BoxItemView>();
  view->meshRenderer = renderer;
  return *view;
}

}  // namespace testing_support
