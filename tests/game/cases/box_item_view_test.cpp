/*
 * Builds an item template in a template store, clones it, and checks the clone: its renderer, key,
 * materials, rotation and active state. SetUp does the cloning, so each test works on the clone
 * while the template stays in the store. The last test checks the record that pairs an item with
 * its kind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/render/primitives.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_item_data.hpp"
#include "game/cases/box_item_view.hpp"

namespace {

class BoxItemViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& root = store.Create("items/test", "Test item");
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box({0.2f, 0.05f, 0.1f}));
    paint = std::make_shared<engine::Material>();
    // Two slots, so that a SetMaterial that fills just the first one is noticed.
    renderer->SetSharedMaterials({paint, paint});
    auto* view = root.AddComponent<Game::BoxItemView>();
    view->meshRenderer = renderer;
    view->SetPoolType(4);
    item = engine::Instantiate(*view);
  }

  engine::Engine engine;
  engine::TemplateStore store{engine};
  std::shared_ptr<engine::Material> paint;
  Game::BoxItemView* item = nullptr;
};

TEST_F(BoxItemViewTest, CloneMeasuresByItsOwnRendererAndKeepsItsKey) {
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->MeshRenderer(), nullptr);
  // The view's renderer reference was set on the template; after cloning it must point at the
  // clone's own renderer, or moving the clone would leave the measured bounds behind.
  EXPECT_EQ(&item->MeshRenderer()->GetGameObject(), &item->GetGameObject());
  EXPECT_EQ(item->PoolType(), 4);
  item->GetTransform().SetPosition({1, 0, 0});
  EXPECT_EQ(item->MeshRenderer()->WorldBounds().Center(), glm::vec3(1, 0, 0));
}

TEST_F(BoxItemViewTest, MaterialRotationAndActiveState) {
  auto xray = std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough);
  item->SetMaterial(xray);
  ASSERT_EQ(item->MeshRenderer()->MaterialCount(), 2);
  EXPECT_EQ(item->MeshRenderer()->SharedMaterial(0), xray);
  EXPECT_EQ(item->MeshRenderer()->SharedMaterial(1), xray);
  item->SetRotation({0, 90, 0});
  // A quarter turn about y swaps width and depth: the 0.2 x 0.05 x 0.1 box now measures 0.1 along
  // x and 0.2 along z.
  const glm::vec3 size = item->MeshRenderer()->WorldBounds().Size();
  EXPECT_NEAR(size.x, 0.1f, 1e-5);
  EXPECT_NEAR(size.z, 0.2f, 1e-5);
  item->Deactivate();
  EXPECT_FALSE(item->GetGameObject().ActiveSelf());
  item->Activate();
  EXPECT_TRUE(item->GetGameObject().ActiveSelf());
}

TEST_F(BoxItemViewTest, ItemRecordHoldsItsKindAndView) {
  const Game::BoxItemData data(Game::LevelItemType::Outlaw, item);
  EXPECT_EQ(data.levelItemType(), Game::LevelItemType::Outlaw);
  EXPECT_EQ(data.BoxItemView(), item);
  EXPECT_EQ(static_cast<int32_t>(Game::LevelItemType::Permitted), 0);
  EXPECT_EQ(static_cast<int32_t>(Game::LevelItemType::Outlaw), 1);
}

}  // namespace
