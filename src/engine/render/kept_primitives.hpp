#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/mesh.hpp"

namespace engine {

// Primitives with their default detail, made once a process for each size and then shared, for
// builders that never change the meshes they get: a balancing report builds the scene thousands
// of times, and making the same spheres again was a good part of it. Safe on any thread; the
// meshes stay for the process.
class KeptPrimitives {
 public:
  static std::shared_ptr<Mesh> Box(const glm::vec3& size);
  static std::shared_ptr<Mesh> Cylinder(float radius, float height);
  static std::shared_ptr<Mesh> Sphere(float radius);
  static std::shared_ptr<Mesh> Capsule(float radius, float height);
  static std::shared_ptr<Mesh> Cone(float radius, float height);
  static std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius);
};

}  // namespace engine
