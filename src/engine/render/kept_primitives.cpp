/*
 * Hands out shared primitive meshes, building one on the first request for its sizes. Each public
 * function passes its sizes and a maker to Kept, which calls the maker only when it holds no mesh
 * for them. Callers with equal sizes get the same object, so a change to it would show for all of
 * them.
 */
#include "engine/render/kept_primitives.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/render/primitives.hpp"

namespace engine {

namespace {

enum class Shape : uint32_t { Box, Cylinder, Sphere, Capsule, Cone, Torus };

// The shape and its sizes bit for bit: sizes that differ in any bit make different meshes.
using Key = std::array<uint32_t, 4>;

// std::bit_cast, which the browser build's standard library lacks.
uint32_t Bits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Each caller's lambda is a type of its own, so each shape gets its own instantiation with its own
// mutex and map.
template <class Make>
std::shared_ptr<Mesh> Kept(Shape shape, glm::vec3 sizes, Make&& make) {
  static std::mutex mutex;
  static std::map<Key, std::shared_ptr<Mesh>> kept;
  const Key key{static_cast<uint32_t>(shape), Bits(sizes.x), Bits(sizes.y), Bits(sizes.z)};
  // Held while the mesh is made, so a second thread asking for the same sizes waits and gets the
  // finished mesh. If make throws, the entry stays null and the next call tries again.
  const std::lock_guard<std::mutex> lock(mutex);
  std::shared_ptr<Mesh>& mesh = kept[key];
  if (!mesh) {
    mesh = make();
  }
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> KeptPrimitives::Box(const glm::vec3& size) {
  return Kept(Shape::Box, size, [&] { return Primitives::Box(size); });
}

std::shared_ptr<Mesh> KeptPrimitives::Cylinder(float radius, float height) {
  return Kept(Shape::Cylinder, {radius, height, 0.0f},
              [&] { return Primitives::Cylinder(radius, height); });
}

std::shared_ptr<Mesh> KeptPrimitives::Sphere(float radius) {
  return Kept(Shape::Sphere, {radius, 0.0f, 0.0f}, [&] { return Primitives::Sphere(radius); });
}

std::shared_ptr<Mesh> KeptPrimitives::Capsule(float radius, float height) {
  return Kept(Shape::Capsule, {radius, height, 0.0f},
              [&] { return Primitives::Capsule(radius, height); });
}

std::shared_ptr<Mesh> KeptPrimitives::Cone(float radius, float height) {
  return Kept(Shape::Cone, {radius, height, 0.0f},
              [&] { return Primitives::Cone(radius, height); });
}

std::shared_ptr<Mesh> KeptPrimitives::Torus(float majorRadius, float minorRadius) {
  return Kept(Shape::Torus, {majorRadius, minorRadius, 0.0f},
              [&] { return Primitives::Torus(majorRadius, minorRadius); });
}

}  // namespace engine
