/*
 * Grows, tests and transforms axis-aligned boxes. Min and Max are worked out from the stored
 * centre and half-sizes on each call, and growing a box goes back through FromMinMax. A default
 * box is the single point at the origin, not an empty box, so growing one always keeps the origin
 * inside.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box: a centre and half-sizes (extents).
class Bounds {
 public:
  Bounds() = default;
  Bounds(const glm::vec3& center, const glm::vec3& size) : _center(center), _extents(size * 0.5f) {}
  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return Bounds((min + max) * 0.5f, max - min);
  }

  glm::vec3 Center() const { return _center; }
  glm::vec3 Size() const { return _extents * 2.0f; }
  glm::vec3 Extents() const { return _extents; }
  glm::vec3 Min() const { return _center - _extents; }
  glm::vec3 Max() const { return _center + _extents; }
  void SetMinMax(const glm::vec3& min, const glm::vec3& max) { *this = FromMinMax(min, max); }

  // Grows the box to hold the point.
  void Encapsulate(const glm::vec3& point) {
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
  }
  void Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }
  bool Contains(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, Min())) &&
           glm::all(glm::lessThanEqual(point, Max()));
  }
  // Edges count, so boxes that only share a face intersect.
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
           glm::all(glm::greaterThanEqual(Max(), other.Min()));
  }

  // The axis-aligned box around this box carried by an affine matrix.
  Bounds Transformed(const glm::mat4& matrix) const {
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(_center, 1.0f));
    const glm::mat3 linear(matrix);
    glm::vec3 extents(0.0f);
    // Each column of the linear part is where one box axis ends up, and the absolute values add up
    // its farthest reach. Half-sizes (2, 1, 1) turned 90 degrees about z become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) {
      extents += glm::abs(linear[axis]) * _extents[axis];
    }
    Bounds result;
    result._center = center;
    result._extents = extents;
    return result;
  }

  bool operator==(const Bounds&) const = default;

 private:
  glm::vec3 _center{0.0f};
  glm::vec3 _extents{0.0f};
};

}  // namespace engine
