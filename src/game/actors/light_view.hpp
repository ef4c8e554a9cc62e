#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace Game {

// One signal lamp: a body that shows its lit or dark material and a light source that shines
// while lit. Once lit with a time it goes dark by itself when the time has run out.
class LightView : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<engine::Renderer> meshRenderer;
  engine::Ref<engine::Light> lightPoint;
  std::shared_ptr<engine::Material> onMaterial;
  std::shared_ptr<engine::Material> offMaterial;

  // Lit for time seconds of frame time.
  void SetActive(float time);
  void SetActive(bool isActive);

  bool IsActive() const { return _isActive; }
  float Timer() const { return _timer; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _isActive = false;
  float _timer = 0.0f;
  std::vector<std::shared_ptr<engine::Material>> _disableMaterials;
  std::vector<std::shared_ptr<engine::Material>> _enaableMaterials;
};

}  // namespace Game
