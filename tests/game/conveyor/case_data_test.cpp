/*
 * Checks how a CaseData switches its two box views and its items on and off together, forwards the
 * mover's arrival to one delegate, and outlines forbidden items. The settings, including the
 * outline material, are registered in SetUp, before a test touches the case. Tests fire the
 * mover's Finished event by hand, so no case has to travel.
 */
#include <gtest/gtest.h>

#include "conveyor_fixture.hpp"
#include "engine/instantiate.hpp"
#include "game/conveyor/case_data.hpp"

namespace {

using Game::LevelItemType;

class CaseDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto types = testing_support::MakeItemTypes(1, 1);
    types->OutlineMaterial = outline;
    testing_support::AddSettings(engine, testing_support::MakeLevels(1), types);
  }

  Game::BoxItemView* Item() { return engine::Instantiate(itemTemplate); }

  engine::Engine engine{engine::EngineOptions{nullptr, {}, 5}};
  testing_support::ConveyorTemplates templates{engine};
  Game::BoxView& boxTemplate = templates.AddBox("a");
  Game::BoxItemView& itemTemplate = templates.AddItem("item");
  std::shared_ptr<engine::Material> outline = std::make_shared<engine::Material>();
  Game::CaseData caseData{0, engine::Instantiate(boxTemplate), engine::Instantiate(boxTemplate)};

 public:
  std::vector<std::string> calls;
  // Public because the test bodies live in derived classes, and a protected member cannot be bound
  // there as &CaseDataTest::OnFinished.
  void OnFinished(Game::CaseData& c) {
    calls.push_back("finished " + std::to_string(c.SettingsIndex()));
  }
};

TEST_F(CaseDataTest, ActiveShowsViewsAndItemsAndLinksTheMoverDeactivateUndoesIt) {
  Game::BoxItemView* item = Item();
  caseData.AddItem(Game::BoxItemData(LevelItemType::Permitted, item));
  caseData.Deactivate();
  EXPECT_FALSE(caseData.BoxView()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(caseData.XRayBoxView()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(item->GetGameObject().ActiveSelf());

  caseData.Active();
  EXPECT_TRUE(caseData.BoxView()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(caseData.XRayBoxView()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(item->GetGameObject().ActiveSelf());
  caseData.SetFinishedDelegate(Game::CaseFinished::Bind<&CaseDataTest::OnFinished>(this));
  caseData.CaseMover().Finished.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"finished 0"});

  // Deactivate removes the mover link and also forgets the delegate. Active restores only the
  // link, so a reused case needs SetFinishedDelegate again before its arrival is reported.
  caseData.Deactivate();
  EXPECT_EQ(caseData.CaseMover().Finished.Count(), 0u);
  caseData.Active();
  // The callback went with Deactivate: an arrival now reaches nobody.
  caseData.CaseMover().Finished.Invoke();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(caseData.CaseMover().Finished.Count(), 1u) << "linked once per Active";
}

TEST_F(CaseDataTest, OutlineItemsMarksOnlyTheOutlawedItemsOfAnOutlawCase) {
  Game::BoxItemView* permitted = Item();
  Game::BoxItemView* outlawed = Item();
  caseData.AddItem(Game::BoxItemData(LevelItemType::Permitted, permitted));
  caseData.AddItem(Game::BoxItemData(LevelItemType::Outlaw, outlawed));
  // Both items come from one template, so this is also the material the outlawed item starts with.
  const auto original = permitted->MeshRenderer()->SharedMaterial(0);

  caseData.OutlineItems();
  EXPECT_EQ(outlawed->MeshRenderer()->SharedMaterial(0), original) << "a permitted case stays";

  caseData.SetBoxType(LevelItemType::Outlaw);
  caseData.OutlineItems();
  EXPECT_EQ(outlawed->MeshRenderer()->SharedMaterial(0), outline);
  EXPECT_EQ(permitted->MeshRenderer()->SharedMaterial(0), original);
}

TEST_F(CaseDataTest, ClearItemsLeavesTheViews) {
  Game::BoxItemView* item = Item();
  caseData.AddItem(Game::BoxItemData(LevelItemType::Permitted, item));
  // Only the list is emptied. The item stays alive and active, so whoever clears the case still
  // has to put its items away.
  caseData.ClearItems();
  EXPECT_TRUE(caseData.Items().empty());
  EXPECT_TRUE(item->IsAlive());
  EXPECT_TRUE(item->GetGameObject().ActiveSelf());
}

}  // namespace
