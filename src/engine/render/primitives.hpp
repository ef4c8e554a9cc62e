#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/mesh.hpp"

namespace engine {

// Simple solids made in code, centred on the origin, with their axis along y where they have one.
// Triangles wind clockwise seen from outside (the engine's axes are left-handed: x right, y up,
// z forward).
class Primitives {
 public:
  static std::shared_ptr<Mesh> Box(const glm::vec3& size);
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 12);
  // height is the whole length, caps included; at least twice the radius.
  static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24,
                                       int ringsPerCap = 6);
  // Base at -height/2, tip at +height/2.
  static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
  // Ring in the x-z plane around the y axis.
  static std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int majorSegments = 24,
                                     int minorSegments = 12);
};

}  // namespace engine
