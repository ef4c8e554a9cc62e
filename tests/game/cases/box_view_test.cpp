/*
 * Checks box views that the factory clones from a template through the pool: their colours,
 * materials and corner markers, and the colours rolled for them. SetUp builds the template with
 * its markers and enters it in the box settings, which is where the factory finds model 0. Tests
 * then change the clones and often look back at the template or the shared material, which must
 * stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"
#include "engine/render/primitives.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_factory.hpp"
#include "game/cases/box_view.hpp"
#include "game/cases/box_visual_data.hpp"
#include "game/config/settings.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"
#include "game/test_config.hpp"

namespace {

// A box model as the editor would hold it: a body with three material slots and its markers.
class BoxViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Colours are rolled from this static generator; a fixed seed gives the counting test the same
    // rolls on each run.
    engine::Random::InitState(11);
    OrbPoolObject::OrbPool::Links().Clear();
    engine::GameObject& root = store.Create("boxes/test", "Test box");
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box({1, 0.5f, 0.8f}));
    body = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "body");
    body->SetColor({0.5f, 0.5f, 0.5f, 1});
    trim = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "trim");
    // Three slots with two materials: slot 0 is the tinted body, the others show whether a tint
    // spreads.
    renderer->SetSharedMaterials({body, trim, trim});
    model = root.AddComponent<Game::BoxView>();
    model->meshRenderer = renderer;
    // Markers are children of the template's root, placed in its local space, so they are cloned
    // with it and move along with each box.
    auto marker = [&](const char* name, const glm::vec3& at) {
      engine::GameObject& m = store.CreateObject(name, &root);
      m.GetTransform().SetLocalPosition(at);
      return engine::Ref<engine::GameObject>(&m);
    };
    model->instancePoint = marker("InstancePoint", {0, -0.25f, 0});
    model->downCorners = {marker("DownCorner 0", {-0.45f, -0.2f, -0.35f}),
                          marker("DownCorner 1", {0.45f, -0.2f, -0.35f})};
    model->upCorners = {marker("UpCorner 0", {0.45f, 0.2f, 0.35f})};

    auto& settings = testing_support::AddSettings(engine, testing_support::MakeLevels(1),
                                                  testing_support::MakeItemTypes(1, 1));
    Game::BoxSettings entry;
    entry.Name = "Test";
    entry.Model = model;
    entry.Colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Entered before any Create call; the tests' index 0 refers to this entry.
    settings.boxSettings->BoxSettings.push_back(entry);
  }

  engine::Engine engine;
  engine::TemplateStore store{engine};
  Game::BoxView* model = nullptr;
  std::shared_ptr<engine::Material> body;
  std::shared_ptr<engine::Material> trim;
};

TEST_F(BoxViewTest, FactorySpawnsTheModelAtTheOriginThroughThePool) {
  Game::BoxView* view = Game::BoxFactory::Instance()->Create(0);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, model);
  EXPECT_EQ(view->GetTransform().Parent(), nullptr);
  EXPECT_EQ(view->GetTransform().Position(), glm::vec3(0.0f));
  EXPECT_EQ(view->GetGameObject().Name(), "Test box");
  auto* pool = OrbPoolObject::OrbPoolSceneObject::FindPoolByTemplate(&model->GetGameObject());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Spawned(), 1);
  Game::BoxFactory::Instance()->Destroy(view);
  EXPECT_EQ(pool->Despawned(), 1);
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// Both boxes share one material object, so writing the colour into it would tint the two alike and
// the template as well. The pointer check also rules out a private copy per box.
TEST_F(BoxViewTest, TwoBoxesOfOneModelKeepTheirOwnColoursAndTheMaterialStays) {
  Game::BoxView* a = Game::BoxFactory::Instance()->Create(0);
  Game::BoxView* b = Game::BoxFactory::Instance()->Create(0);
  a->SetColor({1, 0, 0, 1});
  b->SetColor({0, 0, 1, 1});
  EXPECT_EQ(a->MeshRenderer()->ResolvedColor(0), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(b->MeshRenderer()->ResolvedColor(0), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(a->MeshRenderer()->SharedMaterial(0), body) << "no copy was made";
  EXPECT_EQ(body->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(a->MeshRenderer()->ResolvedColor(1), trim->Color()) << "only slot 0 is tinted";
  EXPECT_EQ(model->MeshRenderer()->ResolvedColor(0), body->Color());
}

TEST_F(BoxViewTest, SetColorKeepsOtherOverridesOfTheSlot) {
  Game::BoxView* view = Game::BoxFactory::Instance()->Create(0);
  engine::MaterialPropertyBlock block;
  block.SetFloat("_Metallic", 0.7f);
  // Set before the colour: a SetColor that started from an empty block would wipe the 0.7 again.
  view->MeshRenderer()->SetPropertyBlock(block, 0);
  view->SetColor({0, 1, 0, 1});
  EXPECT_FLOAT_EQ(view->MeshRenderer()->ResolvedFloat(0, "_Metallic"), 0.7f);
  EXPECT_EQ(view->MeshRenderer()->ResolvedColor(0), glm::vec4(0, 1, 0, 1));
}

TEST_F(BoxViewTest, SetMaterialPutsItInEverySlot) {
  Game::BoxView* view = Game::BoxFactory::Instance()->Create(0);
  auto xray = std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough, "xray");
  view->SetMaterial(xray);
  ASSERT_EQ(view->MeshRenderer()->MaterialCount(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(view->MeshRenderer()->SharedMaterial(slot), xray);
  }
  // The template keeps its own materials, so boxes spawned later still start out in them.
  EXPECT_EQ(model->MeshRenderer()->SharedMaterial(0), body);
}

struct CornerCase {
  const char* name;
  float firstZ;
  float secondZ;
};
void PrintTo(const CornerCase& c, std::ostream* out) {
  *out << c.name;
}

// The same two corners in both orders; the answer must be 2.0 each time, which a method reading a
// fixed corner's z would miss in one of them.
class MinCornerTest : public BoxViewTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(MinCornerTest, MinPositionTakesTheLargerZOfTheFirstTwoDownCorners) {
  Game::BoxView* view = Game::BoxFactory::Instance()->Create(0);
  // The box is moved first, since its markers are children and would be carried along if it moved
  // after they were placed.
  view->GetTransform().SetPosition({10, 0, 0});
  view->downCorners[0]->GetTransform().SetPosition({9.5f, 0.1f, GetParam().firstZ});
  view->downCorners[1]->GetTransform().SetPosition({10.5f, 0.3f, GetParam().secondZ});
  const glm::vec3 min = view->GetMinPosition();
  // Unlike z, x and y are expected from the first corner, where both are also the smaller values.
  EXPECT_NEAR(min.x, 9.5f, 1e-5);
  EXPECT_NEAR(min.y, 0.1f, 1e-5);
  EXPECT_NEAR(min.z, 2.0f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Orders, MinCornerTest,
                         ::testing::Values(CornerCase{"rising", 1.0f, 2.0f},
                                           CornerCase{"falling", 2.0f, 1.0f}),
                         [](const auto& info) { return info.param.name; });

// The box's position is added to the local markers: InstancePoint gives y = 1 - 0.25 = 0.75, the
// upper corner (0.45, 1 + 0.2, 5 + 0.35), the lower one (-0.45, 1 - 0.2, 5 - 0.35).
TEST_F(BoxViewTest, MarkersAreReadInWorldSpaceWhereverTheBoxIs) {
  Game::BoxView* view = Game::BoxFactory::Instance()->Create(0);
  view->GetTransform().SetPosition({0, 1, 5});
  EXPECT_EQ(view->InstancePoint()->Position(), glm::vec3(0, 0.75f, 5));
  EXPECT_EQ(view->GetMaxPosition(), glm::vec3(0.45f, 1.2f, 5.35f));
  EXPECT_EQ(view->GetMinPosition(), glm::vec3(-0.45f, 0.8f, 4.65f));
  EXPECT_EQ(view->InstancePoint()->Parent(), &view->GetTransform()) << "its own marker";
}

// The y and z values pull the other way in the unequal pairs and differ in the equal one, so a
// comparison that used them would give another sign.
TEST_F(BoxViewTest, CompareByXOrdersByXOnly) {
  EXPECT_EQ(Game::BoxView::CompareByX({1, 5, 5}, {1, 0, 0}), 0);
  EXPECT_EQ(Game::BoxView::CompareByX({0, 9, 9}, {1, 0, 0}), -1);
  EXPECT_EQ(Game::BoxView::CompareByX({2, 0, 0}, {1, 9, 9}), 1);
}

TEST_F(BoxViewTest, RandomColoursComeFromTheModelsList) {
  Game::BoxSettings single;
  single.Colors = {{0.2f, 0.3f, 0.4f, 1}};
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(single.GetRandomColor(), glm::vec4(0.2f, 0.3f, 0.4f, 1));
  }
  const Game::BoxSettings& entry = Game::Settings::BoxStorage().BoxSettings[0];
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    const glm::vec4 c = entry.GetRandomColor();
    for (int k = 0; k < 3; ++k) {
      // Adds 1 for the matching colour. The three counts must sum to 300, so no roll gave a colour
      // outside the list.
      counts[k] += c == entry.Colors[static_cast<size_t>(k)];
    }
  }
  EXPECT_EQ(counts[0] + counts[1] + counts[2], 300);
  for (int k = 0; k < 3; ++k) {
    // An even draw gives about 100 each; 60 leaves room for chance but catches a colour that is
    // rarely or never picked.
    EXPECT_GT(counts[k], 60) << "colour " << k;
  }
}

TEST_F(BoxViewTest, VisualDataRollsTheColourOfItsModel) {
  engine::Random::InitState(3);
  const Game::BoxVisualData data(0);
  // The same seed again makes the next roll repeat the one the constructor made. This holds as
  // long as the constructor draws nothing before the colour.
  engine::Random::InitState(3);
  const glm::vec4 expected = Game::Settings::BoxStorage().BoxSettings[0].GetRandomColor();
  EXPECT_EQ(data.SettingsIndex(), 0);
  EXPECT_EQ(data.Color(), expected);
  const std::vector<glm::vec4> one = {{0, 0, 0, 1}};
  EXPECT_EQ(Game::BoxVisualData::GetRandomColor(one), glm::vec4(0, 0, 0, 1));
}

}  // namespace
