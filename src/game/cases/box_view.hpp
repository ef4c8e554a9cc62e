#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_property_block.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/pools/complex_pool/base_complex_pool_element.hpp"

namespace Game {

// The visible body of a case: one box model with its renderer, its colour and the marker points
// the conveyor and the packer read. The markers are objects of the model; the properties give
// their transforms.
class BoxView : public BaseComplexPoolElement<int32_t> {
 public:
  explicit BoxView(engine::GameObject& owner) : BaseComplexPoolElement(owner) {}

  // Set on the template.
  engine::Ref<engine::GameObject> instancePoint;             // where the box follows the path
  std::vector<engine::Ref<engine::GameObject>> downCorners;  // lower corners of the inner space
  std::vector<engine::Ref<engine::GameObject>> upCorners;    // upper corners of the inner space
  engine::Ref<engine::MeshRenderer> meshRenderer;            // the body

  engine::Transform* InstancePoint() const;
  engine::MeshRenderer* MeshRenderer() const { return meshRenderer.Get(); }

  // World space, now: x and y of the first down corner; z the larger of the first two down
  // corners' z.
  glm::vec3 GetMinPosition() const;
  // World space, now: the first up corner.
  glm::vec3 GetMaxPosition() const;
  // Every material slot of the renderer gets the material.
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
  // "_Color" of material slot 0 through a property block: the shared material stays as it is.
  void SetColor(const glm::vec4& color);
  void Activate() override;
  void Deactivate() override;

  // 0 for equal x, -1 when a's x is smaller, 1 otherwise.
  static int CompareByX(const glm::vec3& a, const glm::vec3& b);

 protected:
  void Awake() override;
  engine::Component* CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::MaterialPropertyBlock _materialPropertyBlock;
  std::vector<std::shared_ptr<engine::Material>> _materials;
};

}  // namespace Game
