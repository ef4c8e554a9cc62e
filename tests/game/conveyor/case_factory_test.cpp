/*
 * Checks how the case factory hands out cases of randomly chosen models, takes them back and
 * reuses them. GetRandomCase takes a free case of the chosen model or makes a new one, ReturnCase
 * puts one back on its model's free list, and ReturnAll does so for every case that is out. The
 * tests compare the free lists and the list of all cases before and after a call to tell reuse
 * from making.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "conveyor_fixture.hpp"
#include "engine/render/layers.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"

namespace {

class CaseFactoryTest : public testing_support::ConveyorFixture {
 protected:
  void SetUp() override {
    ConveyorFixture::SetUp();
    templates.AddBox("b");
    boxes->Rotation = {-10.0f, 10.0f};
    LoadStraight();
    boxes->BoxSettings[0].Colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  }

  // A model that has no list yet is missing from the map, which the caller counts as zero free
  // cases.
  std::map<int32_t, size_t> FreePerModel() {
    std::map<int32_t, size_t> counts;
    for (const auto& list : Factory().FreeCases()) {
      counts[list.index] = list.cases.size();
    }
    return counts;
  }
};

TEST_F(CaseFactoryTest, CasesAreNamedInOrderOfMakingAndKeepTheirNamesWhenReused) {
  Game::CaseData& first = Factory().GetRandomCase();
  Game::CaseData& second = Factory().GetRandomCase();
  EXPECT_EQ(first.BoxView()->GetGameObject().Name(), "box 0");
  EXPECT_EQ(second.BoxView()->GetGameObject().Name(), "box 1");
  Factory().ReturnCase(first);
  // The model is picked at random, so the returned case may take several calls to come up again.
  for (int i = 0; i < 6; ++i) {
    Game::CaseData& next = Factory().GetRandomCase();
    if (&next == &first) {
      EXPECT_EQ(next.BoxView()->GetGameObject().Name(), "box 0");
      return;
    }
  }
  FAIL() << "the returned case was never handed out again";
}

TEST_F(CaseFactoryTest, AReturnedCaseServesOnlyItsOwnModelAndAModelWithoutFreeCasesGetsANewOne) {
  for (int i = 0; i < 4; ++i) {
    Factory().GetRandomCase();
  }
  // Starting with some free cases lets the loop below meet both reuse and making.
  Factory().ReturnAll();
  for (int i = 0; i < 20; ++i) {
    // Both counts must be read before the call, because the call itself changes them.
    const auto freeBefore = FreePerModel();
    const size_t madeBefore = Factory().AllCases().size();
    Game::CaseData& c = Factory().GetRandomCase();
    const bool isNew = Factory().AllCases().size() > madeBefore;
    const auto it = freeBefore.find(c.SettingsIndex());
    const size_t free = it == freeBefore.end() ? 0 : it->second;
    EXPECT_EQ(isNew, free == 0) << "call " << i;
    // The views were made from the case's own model.
    const std::string model = boxes->BoxSettings[static_cast<size_t>(c.SettingsIndex())].Name;
    // The twin keeps its model's name, while the case's own view is renamed to its number. The
    // part after the first slash is compared; without a slash, npos + 1 wraps to 0 and the whole
    // name is used.
    EXPECT_EQ(c.XRayBoxView()->GetGameObject().Name(), model.substr(model.find('/') + 1));
    if (i % 3 == 0) {
      Factory().ReturnCase(c);
    }
  }
}

TEST_F(CaseFactoryTest, TheXRayTwinRidesAboveTheCaseOnItsOwnLayerInTheXRayMaterial) {
  Game::CaseData* c = nullptr;
  // Only the model at index 0 was given the two colours in SetUp, so the colour check needs a case
  // of that model.
  while (c == nullptr || c->SettingsIndex() != 0) {
    c = &Factory().GetRandomCase();
  }
  engine::Transform& box = c->BoxView()->GetTransform();
  engine::Transform& xray = c->XRayBoxView()->GetTransform();
  const float yaw = box.LocalEulerAngles().y;
  // Euler angles may be reported from 0 to 360, so a yaw of -5 degrees can read as 355.
  EXPECT_TRUE((yaw >= -10.0f - 1e-3f && yaw <= 10.0f + 1e-3f) || yaw >= 350.0f - 1e-3f) << yaw;
  EXPECT_EQ(xray.Parent(), &box);
  const glm::vec3 offset = xray.Position() - box.Position();
  // The offset follows the world axes, not the case's yaw: turned by 10 degrees, the -0.04 on z
  // would show up as about 0.007 on x.
  EXPECT_NEAR(offset.x, 0.0f, 1e-5f);
  EXPECT_NEAR(offset.y, 0.2f, 1e-5f);
  EXPECT_NEAR(offset.z, -0.04f, 1e-5f);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(glm::abs(glm::dot(xray.Rotation(), box.Rotation())), 1.0f, 1e-5f);
  ASSERT_GT(engine::Layers::NameToLayer("xRay"), 0);
  EXPECT_EQ(c->XRayBoxView()->GetGameObject().Layer(), engine::Layers::NameToLayer("xRay"));
  EXPECT_EQ(c->XRayBoxView()->MeshRenderer()->SharedMaterial(0), boxes->XRayMaterial);
  const glm::vec4 colour = c->BoxView()->MeshRenderer()->ResolvedColor(0);
  EXPECT_TRUE(colour == glm::vec4(1, 0, 0, 1) || colour == glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(c->XRayBoxView()->MeshRenderer()->ResolvedColor(0), boxes->XRayMaterial->Color());
  // Moving the case takes the twin along.
  box.SetPosition({3, 0, -1});
  EXPECT_NEAR(xray.Position().y - box.Position().y, 0.2f, 1e-5f);
}

TEST_F(CaseFactoryTest, ReturnAllTakesBackEveryCaseWithoutItems) {
  std::vector<Game::CaseData*> out;
  for (int i = 0; i < 5; ++i) {
    out.push_back(&Factory().GetRandomCase());
  }
  Game::BoxItemView* item = OrbPoolObject::OrbPool::Spawn(
      templates.store.FindComponent<Game::BoxItemView>("items/item0"));
  out[2]->AddItem(Game::BoxItemData(Game::LevelItemType::Permitted, item));
  Factory().ReturnAll();
  EXPECT_EQ(OutCount(), 0u);
  EXPECT_EQ(FreeCount(), 5u);
  for (Game::CaseData* c : out) {
    EXPECT_TRUE(c->Items().empty());
    EXPECT_FALSE(c->BoxView()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(c->XRayBoxView()->GetGameObject().ActiveSelf());
    EXPECT_EQ(c->CaseMover().Finished.Count(), 0u);
  }
  // Unlike a bare ClearItems, ReturnAll also puts the case's items away, so the spawned item ends
  // up inactive.
  EXPECT_FALSE(item->GetGameObject().ActiveSelf());
}

}  // namespace
