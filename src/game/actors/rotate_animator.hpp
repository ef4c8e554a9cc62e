#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace Game {

// Spins an object at a constant rate.
class RotateAnimator : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<engine::GameObject> cashedTransform;
  // Degrees per second about the world x, y and z axes.
  glm::vec3 speed{0.0f};

 protected:
  void Update() override;
};

}  // namespace Game
