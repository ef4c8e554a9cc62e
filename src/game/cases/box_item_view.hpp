#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/pools/complex_pool/base_complex_pool_element.hpp"

namespace Game {

// The visible body of one item inside a case. The packer measures it by its renderer's bounds.
class BoxItemView : public BaseComplexPoolElement<int32_t> {
 public:
  explicit BoxItemView(engine::GameObject& owner) : BaseComplexPoolElement(owner) {}

  engine::Ref<engine::MeshRenderer> meshRenderer;  // set on the template

  engine::MeshRenderer* MeshRenderer() const { return meshRenderer.Get(); }

  void Activate() override;
  void Deactivate() override;
  // Every material slot of the renderer gets the material.
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
  // Local Euler angles, degrees.
  void SetRotation(const glm::vec3& eulerAngles);

 protected:
  void Awake() override;
  engine::Component* CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Reused by SetMaterial, so re-dressing a pooled item allocates nothing.
  std::vector<std::shared_ptr<engine::Material>> _materials;
};

}  // namespace Game
