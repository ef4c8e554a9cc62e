/*
 * Checks that KeptPrimitives hands out one shared mesh for each shape and size, with the same
 * geometry as the mesh that Primitives builds anew. A table pairs the two makers of each shape,
 * and one loop puts every pair through the same checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/kept_primitives.hpp"
#include "engine/render/primitives.hpp"

namespace {

using engine::KeptPrimitives;
using engine::Primitives;

// Each kept shape is made as the plain one, once for a size, and a size one bit away is another
// mesh.
TEST(KeptPrimitivesTest, OneSharedMeshForEachShapeAndSize) {
  const float r = 0.37f;
  // The very next float above r, so sizes must be told apart exactly; a lookup that rounds them
  // would return the same mesh.
  const float near = std::nextafter(r, 1.0f);
  // Both makers get the same s, so any difference in geometry comes from the maker and not from
  // the size.
  struct Shape {
    const char* name;
    std::function<std::shared_ptr<engine::Mesh>(float)> kept;
    std::function<std::shared_ptr<engine::Mesh>(float)> plain;
  };
  const std::vector<Shape> shapes = {
      {"box",
       [](float s) {
         return KeptPrimitives::Box({s, 2 * s, 3 * s});
       },
       [](float s) {
         return Primitives::Box({s, 2 * s, 3 * s});
       }},
      {"cylinder", [](float s) { return KeptPrimitives::Cylinder(s, 1.5f); },
       [](float s) { return Primitives::Cylinder(s, 1.5f); }},
      {"sphere", [](float s) { return KeptPrimitives::Sphere(s); },
       [](float s) { return Primitives::Sphere(s); }},
      {"capsule", [](float s) { return KeptPrimitives::Capsule(s, 2.0f); },
       [](float s) { return Primitives::Capsule(s, 2.0f); }},
      {"cone", [](float s) { return KeptPrimitives::Cone(s, 0.8f); },
       [](float s) { return Primitives::Cone(s, 0.8f); }},
      {"torus", [](float s) { return KeptPrimitives::Torus(1.0f, s); },
       [](float s) { return Primitives::Torus(1.0f, s); }},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const auto kept = shape.kept(r);
    const auto plain = shape.plain(r);
    // Compares pointers, not contents. Since kept holds its mesh alive, no other mesh can turn up
    // at the same address.
    EXPECT_EQ(kept, shape.kept(r));
    EXPECT_NE(kept, shape.kept(near));
    EXPECT_EQ(kept->Vertices(), plain->Vertices());
    EXPECT_EQ(kept->Indices(), plain->Indices());
    EXPECT_EQ(kept->Uvs(), plain->Uvs());
  }
  // Shapes of the same sizes are not confused.
  EXPECT_NE(KeptPrimitives::Cylinder(r, 0.8f), KeptPrimitives::Cone(r, 0.8f));
}

}  // namespace
