#include "game/cases/box_view.hpp"

#include <algorithm>

#include "engine/instantiate.hpp"

namespace Game {

namespace {
// Children a box takes while it rides: its X-ray twin and a case's items, one being refused.
constexpr size_t kContentsRoom = 8;
}  // namespace

void BoxView::Awake() {
  // A pool makes views ahead of need; their storage is made then too, not on their first trip.
  engine::Transform& transform = GetTransform();
  transform.ReserveChildren(transform.Children().size() + kContentsRoom);
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    return;
  }
  _materials.reserve(static_cast<size_t>(renderer->MaterialCount()));
  if (!renderer->HasPropertyBlock(0)) {
    // Storage for the tint, here and in the renderer's block, left empty: no override yet.
    _materialPropertyBlock.SetColor("_Color", glm::vec4(0.0f));
    renderer->SetPropertyBlock(_materialPropertyBlock, 0);
    _materialPropertyBlock.Clear();
    renderer->SetPropertyBlock(_materialPropertyBlock, 0);
  }
}

engine::Transform* BoxView::InstancePoint() const {
  engine::GameObject* point = instancePoint.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

glm::vec3 BoxView::GetMinPosition() const {
  const glm::vec3 first = downCorners[0]->GetTransform().Position();
  const glm::vec3 second = downCorners[1]->GetTransform().Position();
  return glm::vec3(first.x, first.y, std::max(first.z, second.z));
}

glm::vec3 BoxView::GetMaxPosition() const {
  return upCorners[0]->GetTransform().Position();
}

void BoxView::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    return;
  }
  _materials.assign(static_cast<size_t>(renderer->MaterialCount()), material);
  renderer->SetSharedMaterials(_materials);
}

void BoxView::SetColor(const glm::vec4& color) {
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    return;
  }
  // Cleared rather than made anew, so a reused view keeps the block's storage.
  _materialPropertyBlock.Clear();
  renderer->GetPropertyBlock(_materialPropertyBlock, 0);
  _materialPropertyBlock.SetColor("_Color", color);
  renderer->SetPropertyBlock(_materialPropertyBlock, 0);
}

void BoxView::Activate() {
  GetGameObject().SetActive(true);
}

void BoxView::Deactivate() {
  GetGameObject().SetActive(false);
}

int BoxView::CompareByX(const glm::vec3& a, const glm::vec3& b) {
  if (a.x == b.x) {
    return 0;
  }
  return a.x < b.x ? -1 : 1;
}

engine::Component* BoxView::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<BoxView>();
  CopyPoolTypeTo(*clone);
  clone->instancePoint = instancePoint;
  clone->downCorners = downCorners;
  clone->upCorners = upCorners;
  clone->meshRenderer = meshRenderer;
  return clone;
}

void BoxView::RemapReferences(const engine::CloneMap& map) {
  map.Remap(instancePoint);
  map.Remap(downCorners);
  map.Remap(upCorners);
  map.Remap(meshRenderer);
}

}  // namespace Game
