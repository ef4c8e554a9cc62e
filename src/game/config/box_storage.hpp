#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"

namespace engine {
class Material;
}  // namespace engine

namespace Game {

class BoxView;

struct BoxSettings {
  std::string Name;
  engine::Ref<BoxView> Model;
  std::vector<glm::vec4> Colors;  // RGBA; may be empty

  glm::vec4 GetRandomColor() const;
};

struct BoxStorage {
  std::vector<Game::BoxSettings> BoxSettings;
  std::shared_ptr<engine::Material> XRayMaterial;
  // Range of the random turn about the vertical axis, degrees: x lower end, y upper end.
  glm::vec2 Rotation{0.0f, 0.0f};
};

}  // namespace Game
