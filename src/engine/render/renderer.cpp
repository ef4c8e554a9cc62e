#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
  return Engine::Current().State().renderers;
}
const std::shared_ptr<Material> kNoMaterial;
}  // namespace

const std::shared_ptr<Material>& Renderer::SharedMaterial(int slot) const {
  if (slot < 0 || slot >= MaterialCount()) {
    return kNoMaterial;
  }
  return _materials[static_cast<size_t>(slot)];
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  // assign keeps the storage when the count fits, so re-dressing a pooled view allocates nothing.
  _materials.assign(materials.begin(), materials.end());
  _ownMaterial.assign(materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
  if (slot < 0 || slot > MaterialCount()) {
    return;
  }
  if (slot == MaterialCount()) {
    _materials.push_back(std::move(material));
    _ownMaterial.push_back(false);
    return;
  }
  _materials[static_cast<size_t>(slot)] = std::move(material);
  _ownMaterial[static_cast<size_t>(slot)] = false;
}

Material* Renderer::GetMaterial(int slot) {
  if (slot < 0 || slot >= MaterialCount() || !_materials[static_cast<size_t>(slot)]) {
    return nullptr;
  }
  auto& material = _materials[static_cast<size_t>(slot)];
  if (!_ownMaterial[static_cast<size_t>(slot)]) {
    material = std::make_shared<Material>(*material);
    _ownMaterial[static_cast<size_t>(slot)] = true;
  }
  return material.get();
}

bool Renderer::OwnsMaterial(int slot) const {
  return slot >= 0 && slot < MaterialCount() && _ownMaterial[static_cast<size_t>(slot)];
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
  if (slot < 0) {
    return;
  }
  if (static_cast<size_t>(slot) >= _blocks.size()) {
    _blocks.resize(static_cast<size_t>(slot) + 1);
  }
  _blocks[static_cast<size_t>(slot)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const {
  if (slot >= 0 && static_cast<size_t>(slot) < _blocks.size()) {
    block = _blocks[static_cast<size_t>(slot)];
  } else {
    block.Clear();
  }
}

bool Renderer::HasPropertyBlock(int slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < _blocks.size() &&
         !_blocks[static_cast<size_t>(slot)].IsEmpty();
}

const MaterialPropertyBlock* Renderer::PropertyBlockOf(int slot) const {
  return HasPropertyBlock(slot) ? &_blocks[static_cast<size_t>(slot)] : nullptr;
}

glm::vec4 Renderer::ResolvedColor(int slot, std::string_view name) const {
  if (slot >= 0 && static_cast<size_t>(slot) < _blocks.size() &&
      _blocks[static_cast<size_t>(slot)].HasColor(name)) {
    return _blocks[static_cast<size_t>(slot)].GetColor(name);
  }
  const auto& material = SharedMaterial(slot);
  return material ? material->GetColor(name) : glm::vec4(0.0f);
}

float Renderer::ResolvedFloat(int slot, std::string_view name) const {
  if (slot >= 0 && static_cast<size_t>(slot) < _blocks.size() &&
      _blocks[static_cast<size_t>(slot)].HasFloat(name)) {
    return _blocks[static_cast<size_t>(slot)].GetFloat(name);
  }
  const auto& material = SharedMaterial(slot);
  return material ? material->GetFloat(name) : 0.0f;
}

Bounds Renderer::WorldBounds() const {
  return LocalBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
  if (!IsActiveAndEnabled() || !camera.IsActiveAndEnabled()) {
    return false;
  }
  if ((camera.CullingMask() & Layers::MaskOf(GetGameObject().Layer())) == 0) {
    return false;
  }
  return camera.CanSee(WorldBounds());
}

const std::vector<Renderer*>& Renderer::AllEnabled() {
  return Registry();
}

void Renderer::OnEnable() {
  Registry().push_back(this);
}

void Renderer::OnDisable() {
  auto& list = Registry();
  // From the back: a scene goes away in reverse order of creation, so the renderer is found and
  // taken out at once, and unloading stays linear in the number of renderers.
  const auto it = std::find(list.rbegin(), list.rend(), this);
  if (it != list.rend()) {
    list.erase(std::next(it).base());
  }
  // Hidden objects are not seen; the next pass after re-enabling reports them anew.
  _visible = false;
}

void Renderer::CopyRendererTo(Renderer& clone) const {
  // A copy of an own material stays shared with the original: the clone asks for its own when
  // it needs one.
  clone._materials = _materials;
  clone._ownMaterial.assign(_materials.size(), false);
  clone._blocks = _blocks;
}

}  // namespace engine
