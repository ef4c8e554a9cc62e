/*
 * Checks the world bounds of mesh renderers, the way they share, copy and override materials, and
 * the materials and textures on their own. The bounds tests place a box by its transform and
 * compare the enclosing box with known numbers. The material tests follow one shared material
 * through several slots and renderers, to show which changes stay local and which values are still
 * read from the shared one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/texture.hpp"

namespace {

// Rotations leave small rounding errors, so the vectors are compared by axis with a tolerance.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class RendererTest : public ::testing::Test {
 protected:
  engine::MeshRenderer& MakeRenderer(const glm::vec3& size) {
    auto* renderer = engine.CreateGameObject("body").AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box(size));
    return *renderer;
  }
  engine::Engine engine;
};

// A placing of the box and the centre and size its world bounds must then have.
struct BoundsCase {
  const char* name;
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec3 scale;
  glm::vec3 center;
  glm::vec3 size;
};
void PrintTo(const BoundsCase& c, std::ostream* out) {
  *out << c.name;
}

// RendererTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WorldBoundsTest : public RendererTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(WorldBoundsTest, BoundsFollowTheWorldTransform) {
  const BoundsCase& c = GetParam();
  // Twice as long along x as along z, so that a turn about y changes the bounds.
  engine::MeshRenderer& renderer = MakeRenderer({2, 1, 1});
  engine::Transform& t = renderer.GetTransform();
  t.SetPosition(c.position);
  t.SetEulerAngles(c.euler);
  t.SetLocalScale(c.scale);
  const engine::Bounds b = renderer.WorldBounds();
  ExpectNear(b.Center(), c.center);
  ExpectNear(b.Size(), c.size);
  ExpectNear(b.Extents(), c.size * 0.5f);
  ExpectNear(b.Min(), c.center - c.size * 0.5f);
  ExpectNear(b.Max(), c.center + c.size * 0.5f);
}

// Each side of the enclosing square is (2 + 1) * cos 45°, about 2.12.
const float kDiagonal = 3.0f / std::sqrt(2.0f);  // 2 × 1 footprint turned by 45 degrees

// World bounds stay parallel to the axes. A quarter turn therefore swaps the sizes along x and z,
// an eighth turn makes them larger than the box itself, and the scale (2, 3, 1) turns 2 by 1 by 1
// into 4 by 3 by 1.
INSTANTIATE_TEST_SUITE_P(
    Placements, WorldBoundsTest,
    ::testing::Values(
        BoundsCase{"still", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 1, 1}},
        BoundsCase{"moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {2, 1, 1}},
        BoundsCase{"quarter", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 2}},
        BoundsCase{
            "eighth", {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {kDiagonal, 1, kDiagonal}},
        BoundsCase{"scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {0, 0, 0}, {4, 3, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, BoundsFollowTheParent) {
  engine::MeshRenderer& renderer = MakeRenderer({1, 1, 1});
  auto& parent = engine.CreateGameObject("parent");
  renderer.GetTransform().SetParent(&parent.GetTransform(), false);
  renderer.GetTransform().SetLocalPosition({1, 0, 0});
  parent.GetTransform().SetPosition({0, 5, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  // The parent's quarter turn about y carries the child's offset from +x to -z, and its position
  // then adds 5 in height.
  ExpectNear(renderer.WorldBounds().Center(), {0, 5, -1});
}

TEST_F(RendererTest, MaterialsAreSharedUntilTheRendererAsksForItsOwnCopy) {
  auto shared = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "paint");
  engine::MeshRenderer& a = MakeRenderer({1, 1, 1});
  engine::MeshRenderer& b = MakeRenderer({1, 1, 1});
  // The same material sits in both slots, so a copy made for slot 1 must leave slot 0 alone.
  a.SetSharedMaterials({shared, shared});
  b.SetSharedMaterial(shared);
  EXPECT_EQ(a.MaterialCount(), 2);
  // Asking through GetMaterial makes the slot's own copy, while SharedMaterial hands out what is
  // there without copying.
  engine::Material* own = a.GetMaterial(1);
  ASSERT_NE(own, nullptr);
  own->SetColor({1, 0, 0, 1});
  EXPECT_TRUE(a.OwnsMaterial(1));
  EXPECT_FALSE(a.OwnsMaterial(0));
  EXPECT_EQ(a.GetMaterial(1), own) << "the copy is made once";
  // Still the white it started with: the red went into the copy only.
  EXPECT_EQ(shared->Color(), glm::vec4(1.0f));
  EXPECT_EQ(a.SharedMaterial(0), shared);
  EXPECT_EQ(b.SharedMaterial(0), shared);
  // A slot past the end gives null from both calls instead of failing.
  EXPECT_EQ(a.SharedMaterial(5), nullptr);
  EXPECT_EQ(a.GetMaterial(5), nullptr);
}

TEST_F(RendererTest, PropertyBlocksOverrideOneSlotWithoutTouchingTheMaterial) {
  auto shared = std::make_shared<engine::Material>();
  shared->SetColor({0.5f, 0.5f, 0.5f, 1});
  shared->SetFloat("_Metallic", 0.2f);
  engine::MeshRenderer& r = MakeRenderer({1, 1, 1});
  r.SetSharedMaterials({shared, shared});
  engine::MaterialPropertyBlock block;
  // Fills the given block with what the slot has, which is nothing yet.
  r.GetPropertyBlock(block, 1);
  EXPECT_TRUE(block.IsEmpty());
  block.SetColor("_Color", {0, 1, 0, 1});
  block.SetFloat("_Metallic", 0.9f);
  r.SetPropertyBlock(block, 1);
  // A value in the slot's block wins over the material's; slot 0 has no block and still reads 0.5
  // and 0.2 from the shared material.
  EXPECT_EQ(r.ResolvedColor(1), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(r.ResolvedColor(0), glm::vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(r.ResolvedFloat(1, "_Metallic"), 0.9f);
  EXPECT_FLOAT_EQ(r.ResolvedFloat(0, "_Metallic"), 0.2f);
  EXPECT_TRUE(r.HasPropertyBlock(1));
  EXPECT_FALSE(r.HasPropertyBlock(0));
  EXPECT_EQ(shared->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST(MaterialTest, PropertiesByNameWithTextureOffsetsAndQueues) {
  engine::Material m(engine::ShaderKind::SeeThrough, "scan");
  // Without a queue set by hand, the shader kind decides it: SeeThrough is drawn in the
  // transparent queue, Standard in the geometry queue.
  EXPECT_EQ(m.RenderQueue(), engine::Material::kTransparentQueue);
  EXPECT_EQ(engine::Material(engine::ShaderKind::Standard).RenderQueue(),
            engine::Material::kGeometryQueue);
  EXPECT_EQ(m.Color(), glm::vec4(1.0f));
  EXPECT_FALSE(m.HasColor("_Tint"));
  // A colour that was never set reads as all zeros, unlike the main colour, which starts white.
  EXPECT_EQ(m.GetColor("_Tint"), glm::vec4(0.0f));
  auto stripes = std::make_shared<engine::Texture>("stripes", 4, 4);
  m.SetTexture("_MainTex", stripes);
  m.SetTextureOffset("_MainTex", {0, 0.25f});
  // Offset and scale are kept under the name even though no texture has been set for it;
  // GetTexture still returns null below.
  m.SetTextureOffset("_AddTex", {0, 0.5f});
  m.SetTextureScale("_AddTex", {2, 2});
  EXPECT_EQ(m.GetTexture("_MainTex"), stripes);
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0, 0.25f));
  // Setting only the offset leaves the scale at its default of 1.
  EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1, 1));
  EXPECT_EQ(m.GetTextureOffset("_AddTex"), glm::vec2(0, 0.5f));
  EXPECT_EQ(m.GetTextureScale("_AddTex"), glm::vec2(2, 2));
  EXPECT_EQ(m.GetTexture("_AddTex"), nullptr);
  EXPECT_EQ(m.GetTextureOffset("_Nothing"), glm::vec2(0));
  m.SetRenderQueue(3002);
  // The copy takes over the queue set by hand and the texture pointer, but has its own offsets, so
  // the later change to the copy does not reach m.
  engine::Material copy(m);
  copy.SetTextureOffset("_MainTex", {0, 0.75f});
  EXPECT_EQ(copy.RenderQueue(), 3002);
  EXPECT_EQ(copy.GetTexture("_MainTex"), stripes) << "copies share pictures";
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0, 0.25f));
}

TEST(TextureTest, PixelsAreStoredAsBytesAndChangesAreCounted) {
  engine::Texture t("dots", 2, 3);
  // Four bytes for each of the 2 * 3 pixels, 24 in all.
  EXPECT_EQ(t.Pixels().size(), 2u * 3u * 4u);
  // A new texture starts out opaque white.
  EXPECT_EQ(t.GetPixel(1, 2), glm::vec4(1.0f));
  const uint64_t before = t.Version();
  t.SetPixel(1, 2, {1, 0, 0, 0.5f});
  EXPECT_GT(t.Version(), before);
  // 0.5 * 255 is 127.5, which no byte can hold, so the value read back may be off by up to one
  // step of 1/255.
  EXPECT_NEAR(t.GetPixel(1, 2).a, 0.5f, 1.0f / 255);
  EXPECT_EQ(t.GetPixel(1, 2).g, 0.0f);
  // Column 9 and row 9 are brought back to the last ones, 1 and 2, which is the pixel just set.
  EXPECT_EQ(t.GetPixel(9, 9), t.GetPixel(1, 2)) << "coordinates are clamped";
  EXPECT_THROW(engine::Texture("empty", 0, 1), std::invalid_argument);
}

}  // namespace
