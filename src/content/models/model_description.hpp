#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace content {

enum class SolidKind { Box, Cylinder, Sphere, Capsule, Cone, Torus };

// One simple solid of a model, placed in the model's space. Which sizes count depends on the kind:
// a box has size; a sphere a radius; a cylinder, capsule and cone a radius and a height; a torus a
// radius (of the ring) and a thickness (of the tube).
struct SolidPart {
  SolidKind kind = SolidKind::Box;
  glm::vec3 size{0.0f};
  float radius = 0.0f;
  float height = 0.0f;
  float thickness = 0.0f;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler angles, degrees
  glm::vec4 color{1.0f};
  float metallic = 0.0f;
};

// A box model or an item model as read from its file.
struct ModelDescription {
  std::string name;
  std::vector<SolidPart> parts;
  // Box models only.
  glm::vec3 instancePoint{0.0f};
  std::vector<glm::vec3> downCorners;
  std::vector<glm::vec3> upCorners;
};

}  // namespace content
