/*
 * Checks the geometry of the built-in solids, the joining of meshes and the refusal of
 * inconsistent geometry. Each solid is built from a table entry and goes through the same tests of
 * size, centre, normals and winding. The combiner tests place boxes by matrices and look at the
 * resulting index ranges, bounds and winding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/mesh_combiner.hpp"
#include "engine/render/primitives.hpp"

namespace {

using engine::Mesh;
using engine::Primitives;

struct SolidCase {
  std::string name;
  // A function rather than a mesh, so the solid is built inside the test and not while the test
  // cases are being registered.
  std::function<std::shared_ptr<Mesh>()> make;
  glm::vec3 size;  // of the local bounds
};
// GoogleTest finds this by the argument's type and uses it to print a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SolidCase& c, std::ostream* out) {
  *out << c.name;
}

class PrimitivesTest : public ::testing::TestWithParam<SolidCase> {};

TEST_P(PrimitivesTest, BoundsNormalsAndWindingAreThoseOfTheSolid) {
  const SolidCase& c = GetParam();
  const std::shared_ptr<Mesh> mesh = c.make();
  ASSERT_FALSE(mesh->Vertices().empty());
  ASSERT_EQ(mesh->Indices().size() % 3, 0u);
  const glm::vec3 size = mesh->LocalBounds().Size();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(size[axis], c.size[axis], 1e-4) << "axis " << axis;
  }
  EXPECT_NEAR(glm::length(mesh->LocalBounds().Center()), 0.0f, 1e-4) << "centred on the origin";
  ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
  ASSERT_EQ(mesh->Uvs().size(), mesh->Vertices().size());
  for (const glm::vec3& n : mesh->Normals()) {
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-4);
  }
  // Clockwise seen from outside in left-handed axes: the right-hand cross product points in.
  const auto& v = mesh->Vertices();
  const auto& idx = mesh->Indices();
  int degenerate = 0;
  for (size_t t = 0; t < idx.size(); t += 3) {
    // The length of this vector is twice the area of the triangle, and its direction depends on
    // the order of the corners.
    const glm::vec3 cross = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    // A triangle without area has no direction to judge, so it is counted and passed over.
    if (glm::length(cross) < 1e-9f) {
      ++degenerate;
      continue;
    }
    // On curved surfaces the three corners have different normals; their sum points outward for
    // the triangle as a whole.
    const glm::vec3 outward =
        mesh->Normals()[idx[t]] + mesh->Normals()[idx[t + 1]] + mesh->Normals()[idx[t + 2]];
    EXPECT_LT(glm::dot(cross, outward), 0.0f) << "triangle " << t / 3;
  }
  // At least one triangle must have been judged, or the winding check would pass without having
  // looked at anything.
  EXPECT_LT(degenerate, static_cast<int>(idx.size() / 3));
}

// The sizes follow from the arguments: a radius of 0.5 makes a cylinder 1 wide, the capsule's
// height of 2 includes its round ends, and the torus is 2 * (1 + 0.25) = 2.5 across and 2 * 0.25 =
// 0.5 high. The last argument names each test after its solid.
INSTANTIATE_TEST_SUITE_P(
    Solids, PrimitivesTest,
    ::testing::Values(
        SolidCase{"box",
                  [] {
                    return Primitives::Box({1, 2, 3});
                  },
                  {1, 2, 3}},
        SolidCase{"cylinder", [] { return Primitives::Cylinder(0.5f, 2.0f); }, {1, 2, 1}},
        SolidCase{"sphere", [] { return Primitives::Sphere(0.5f); }, {1, 1, 1}},
        SolidCase{"capsule", [] { return Primitives::Capsule(0.25f, 2.0f); }, {0.5f, 2, 0.5f}},
        SolidCase{"cone", [] { return Primitives::Cone(0.5f, 1.5f); }, {1, 1.5f, 1}},
        SolidCase{"torus", [] { return Primitives::Torus(1.0f, 0.25f); }, {2.5f, 0.5f, 2.5f}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshCombinerTest, PartsArePlacedAndDrawnByTheirSlots) {
  engine::MeshCombiner combiner;
  const auto box = Primitives::Box({1, 1, 1});
  // The last argument is the slot, which becomes the submesh. Slot 1 is filled first on purpose,
  // to show that the order of appending does not decide the layout.
  combiner.Append(*box, glm::mat4(1.0f), 1);
  glm::mat4 moved(1.0f);
  // glm stores matrices by columns, so the fourth column holds the translation.
  moved[3] = glm::vec4(3, 0, 0, 1);
  combiner.Append(*box, moved, 0);
  combiner.Append(*box, moved, 1);
  const auto mesh = combiner.Build("two boxes");
  ASSERT_EQ(mesh->SubMeshCount(), 2);
  EXPECT_EQ(mesh->SubMeshes()[0].indexCount, box->Indices().size());
  EXPECT_EQ(mesh->SubMeshes()[1].indexCount, 2 * box->Indices().size());
  // Slot 0 comes first in the index list with its one box, and the two boxes of slot 1 follow
  // directly after it.
  EXPECT_EQ(mesh->SubMeshes()[1].indexStart, box->Indices().size());
  EXPECT_EQ(mesh->LocalBounds().Min(), glm::vec3(-0.5f));
  // The unmoved box starts at -0.5, and the one moved to x = 3 ends at 3.5.
  EXPECT_EQ(mesh->LocalBounds().Max(), glm::vec3(3.5f, 0.5f, 0.5f));
}

TEST(MeshCombinerTest, MirroredPartKeepsItsOutsideOut) {
  engine::MeshCombiner combiner;
  const auto box = Primitives::Box({1, 1, 1});
  glm::mat4 mirror(1.0f);
  // A negative scale on one axis reverses the order of the corners as seen from outside, so the
  // combiner must turn the triangles round to keep them facing out.
  mirror[0][0] = -1.0f;
  combiner.Append(*box, mirror, 0);
  const auto mesh = combiner.Build("mirrored");
  const auto& v = mesh->Vertices();
  const auto& idx = mesh->Indices();
  for (size_t t = 0; t < idx.size(); t += 3) {
    const glm::vec3 cross = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    EXPECT_LT(glm::dot(cross, mesh->Normals()[idx[t]]), 0.0f);
  }
}

TEST(MeshTest, GeometryThatDoesNotAddUpIsRefused) {
  Mesh mesh("bad");
  // One vertex in each call, with one thing wrong each time: an index of 1 past the only vertex,
  // two normals, two indices that make no triangle, and a submesh of 6 indices where there are 3.
  EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {}, {}, {0, 0, 1}), std::invalid_argument);
  EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, {}, {}),
               std::invalid_argument);
  EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {}, {}, {0, 0}), std::invalid_argument);
  EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {}, {}, {0, 0, 0}, {{0, 6}}), std::invalid_argument);
}

}  // namespace
