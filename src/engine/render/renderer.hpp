#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_property_block.hpp"

namespace engine {

class Camera;

// Something drawn: material slots (shared materials unless the renderer asks for its own copy),
// property overrides per slot, and world-space bounds. It draws while it is enabled and its object
// is active; its layer is its object's layer.
class Renderer : public Component {
 public:
  using Component::Component;

  int MaterialCount() const { return static_cast<int>(_materials.size()); }
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
  // nullptr for a slot out of range.
  const std::shared_ptr<Material>& SharedMaterial(int slot = 0) const;
  // Replaces every slot; the slot count becomes the list's length. Own copies are dropped.
  void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
  // Replaces one slot; a slot one past the end adds a slot.
  void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
  // The renderer's own copy of the slot's material, made on the first request and kept; changing
  // it changes this renderer only. nullptr for a slot out of range or without a material.
  Material* GetMaterial(int slot = 0);
  bool OwnsMaterial(int slot) const;

  // Property overrides of one material slot; reading a slot without overrides gives an empty block.
  void SetPropertyBlock(const MaterialPropertyBlock& block, int slot);
  void GetPropertyBlock(MaterialPropertyBlock& block, int slot) const;
  bool HasPropertyBlock(int slot) const;
  // The slot's overrides without copying them (a backend reads them every frame); nullptr when
  // the slot has none.
  const MaterialPropertyBlock* PropertyBlockOf(int slot) const;
  // What a backend draws with: the slot's override if set, else its material's value.
  glm::vec4 ResolvedColor(int slot, std::string_view name = "_Color") const;
  float ResolvedFloat(int slot, std::string_view name) const;

  virtual Bounds LocalBounds() const = 0;
  // The axis-aligned box around the local bounds under the object's world transform, now.
  Bounds WorldBounds() const;

  // Seen by at least one camera at the last visibility pass (Visibility::Update).
  bool IsVisible() const { return _visible; }
  // Whether the camera would draw it now: enabled and active, on a layer of the camera's mask,
  // and inside the camera's view.
  bool IsVisibleTo(const Camera& camera) const;

  // Enabled renderers on active objects of live scenes, in the order they were enabled.
  static const std::vector<Renderer*>& AllEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // For clone hooks of derived renderers.
  void CopyRendererTo(Renderer& clone) const;

 private:
  friend class Visibility;

  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _ownMaterial;
  std::vector<MaterialPropertyBlock> _blocks;
  bool _visible = false;
};

}  // namespace engine
