#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/render/material.hpp"

namespace Game {

struct MaterialBlock {
  glm::vec4 ColorShader{1.0f};
  float Metallic = 0.0f;
};

// Gives each material slot of the renderer on its object its own colour and metallic value
// through property overrides, so the shared materials stay as they are.
class MaterialPropertyBlock : public engine::Component {
 public:
  using Component::Component;

  std::shared_ptr<engine::Material> UniversalMaterial;
  std::shared_ptr<engine::Material> UniversalTextureMaterial;
  // Entry i for slot i.
  std::vector<MaterialBlock> Materials;

  // Writes the entries to the renderer; call it again after changing them.
  void SetColor();

 protected:
  void Start() override;
};

}  // namespace Game
