/*
 * Shows, hides, turns and dresses one pooled item; everything visual goes through the single
 * renderer reference set on the template, and without a renderer SetMaterial does nothing.
 */
#include "game/cases/box_item_view.hpp"

#include "engine/game_object.hpp"
#include "engine/instantiate.hpp"

namespace Game {

void BoxItemView::Activate() {
  GetGameObject().SetActive(true);
}

void BoxItemView::Awake() {
  // A pool makes views ahead of need; their storage is made then too, not on their first use.
  if (engine::MeshRenderer* renderer = meshRenderer.Get()) {
    _materials.reserve(static_cast<size_t>(renderer->MaterialCount()));
  }
}

void BoxItemView::Deactivate() {
  GetGameObject().SetActive(false);
}

void BoxItemView::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    return;
  }
  // Refilled whole, so no slot keeps its previous look: a renderer with 3 slots gets the same
  // pointer 3 times.
  _materials.assign(static_cast<size_t>(renderer->MaterialCount()), material);
  renderer->SetSharedMaterials(_materials);
}

void BoxItemView::SetRotation(const glm::vec3& eulerAngles) {
  GetTransform().SetLocalEulerAngles(eulerAngles);
}

engine::Component* BoxItemView::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<BoxItemView>();
  CopyPoolTypeTo(*clone);
  // Still the template's reference at this point; RemapReferences later passes it through the
  // clone map. The material list needs no copy because SetMaterial rebuilds it.
  clone->meshRenderer = meshRenderer;
  return clone;
}

void BoxItemView::RemapReferences(const engine::CloneMap& map) {
  map.Remap(meshRenderer);
}

}  // namespace Game
