/*
 * Plays the first level headless and checks two aids for the player: the countdown over the last
 * seconds, and the hand that shows which way to swipe. Conditions passed to RunUntil double as
 * per-frame checks, while events from MatchManager tell when a case waits or the level has ended.
 * The stored flag kSwipeHintShown links the two hand tests: one expects it to be written, the
 * other starts with it set.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/stored_settings.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/extras/last_seconds_view.hpp"
#include "game/extras/swipe_hand_hint.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "scripted_level.hpp"

namespace extras_test {
namespace {

using LevelGuidesTest = ScriptedLevelTest;

TEST_F(LevelGuidesTest, TheLastFiveSecondsShowAsANumberOverAPulsingBar) {
  Begin();
  auto* view = engine::FindObjectOfType<Game::LastSecondsView>();
  ASSERT_NE(view, nullptr);
  auto* levels = Game::LevelController::Instance();
  std::vector<std::string> shown;
  float tallest = 1.0f;
  bool finished = false;
  auto* hub = Game::MatchManager::Instance();
  hub->LevelFinished.Add(engine::Delegate<const Game::LevelDataPtr&>::FromCallable(
      [&](const Game::LevelDataPtr&) { finished = true; }));
  // Held by shared pointer, so the time left is still measured against this level's length after
  // the controller moves on to the next.
  const Game::LevelDataPtr level = levels->LevelData();
  ASSERT_TRUE(RunUntil([&] {
    // Leave before the checks below: once the level has finished, the controller's time no longer
    // belongs to the level held here.
    if (finished) {
      return true;
    }
    const bool visible = view->number->GetGameObject().ActiveInHierarchy();
    const float left = level->Time() - levels->LevelTime();
    if (levels->LevelTime() > 0.0f) {
      // The number is there exactly in the last five seconds, and it is the seconds left.
      EXPECT_EQ(visible, left <= 5.0f) << "with " << left << " s left";
      if (visible) {
        // Rounded up, so 4.2 s left reads 5 and 0.3 s left reads 1; a 0 is never expected.
        EXPECT_EQ(view->number->Text(), std::to_string(static_cast<int>(std::ceil(left))));
        // Only changes are kept, so the many frames showing one number add a single entry and the
        // list gives the order of the countdown.
        if (shown.empty() || shown.back() != view->number->Text()) {
          shown.push_back(view->number->Text());
        }
        tallest = std::max(tallest, view->bar->GetTransform().LocalScale().y);
      } else {
        EXPECT_EQ(view->bar->GetTransform().LocalScale().y, 1.0f);
      }
    }
    return false;
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_GT(tallest, 1.4f) << "the bar never pulsed";
  Frame();
  EXPECT_FALSE(view->number->GetGameObject().ActiveInHierarchy())
      << "the number outlived the level";
  EXPECT_EQ(view->bar->GetTransform().LocalScale().y, 1.0f);
}

TEST_F(LevelGuidesTest, TheHandShowsTheFirstCasesSwipeUntilItIsMadeAndNeverAgain) {
  // No scripted keys: this player swipes the way the hand shows, with the mouse.
  firstKey = 60 * 70;
  // Begin writes keys only for frames below 60 * 70, so a first key at that frame leaves just the
  // start line in the script. It has to be set before this call.
  Begin();
  auto* hint = Game::SwipeHandHint::Instance();
  std::vector<Game::CaseData*> waiting;
  Game::MatchManager::Instance()->AwaitPlayerDecision.Add(
      engine::Delegate<Game::CaseData&>::FromCallable(
          [&](Game::CaseData& data) { waiting.push_back(&data); }));
  ASSERT_TRUE(RunUntil([&] { return !waiting.empty(); }));
  ASSERT_TRUE(hint->IsShowing());
  EXPECT_TRUE(hint->root->ActiveInHierarchy());
  // Left (accept) for a case without an outlawed item, right for one with one.
  const bool outlawed = waiting[0]->BoxType() == Game::LevelItemType::Outlaw;
  EXPECT_EQ(hint->ShowsLeft(), !outlawed);
  EXPECT_EQ(hint->caption->Text(),
            outlawed ? "Forbidden item: swipe right" : "Nothing forbidden: swipe left");
  // It moves, and stays, while the player thinks.
  const float x = hint->hand->GetTransform().LocalPosition().x;
  for (int i = 0; i < 120; ++i) {
    Frame();
  }
  EXPECT_TRUE(hint->IsShowing());
  EXPECT_NE(hint->hand->GetTransform().LocalPosition().x, x);

  engine::InputState& input = session->GetEngine().GetInput();
  const glm::vec2 middle(540.0f, 960.0f);
  // Press, move and release each get their own frame, so the game sees a drag rather than one
  // jump. From x 540 it ends at 140 for a left swipe or 940 for a right one.
  input.PressPointer(middle);
  Frame();
  input.MovePointer(middle + glm::vec2(hint->ShowsLeft() ? -400.0f : 400.0f, 0.0f));
  Frame();
  input.ReleasePointer(middle + glm::vec2(hint->ShowsLeft() ? -400.0f : 400.0f, 0.0f));
  ASSERT_TRUE(RunUntil([&] { return !Answers().empty(); }, 10));
  EXPECT_TRUE(Answers()[0].success) << "the hand showed the wrong way";
  EXPECT_FALSE(hint->IsShowing());
  EXPECT_FALSE(hint->root->ActiveInHierarchy());
  EXPECT_EQ(engine::Prefs::GetInt(Game::ExtraKeys::kSwipeHintShown, 0), 1);

  ASSERT_TRUE(RunUntil([&] { return waiting.size() >= 2; }));
  // One more frame gives the hint a chance to appear for the second case before it is checked.
  Frame();
  EXPECT_FALSE(hint->IsShowing()) << "shown on the second case";
  EXPECT_FALSE(hint->root->ActiveInHierarchy());
}

TEST_F(LevelGuidesTest, OnceSwipedTheHandIsNotShownOnTheFirstLevelAgain) {
  // The seed runs once the session and its store exist but before the first frame loads the scene,
  // so the hint finds the flag already set.
  Begin([] { engine::Prefs::SetInt(Game::ExtraKeys::kSwipeHintShown, 1); });
  auto* hint = Game::SwipeHandHint::Instance();
  bool arrived = false;
  Game::MatchManager::Instance()->AwaitPlayerDecision.Add(
      engine::Delegate<Game::CaseData&>::FromCallable([&](Game::CaseData&) { arrived = true; }));
  ASSERT_TRUE(RunUntil([&] { return arrived; }));
  Frame();
  EXPECT_FALSE(hint->IsShowing());
  EXPECT_FALSE(hint->root->ActiveInHierarchy());
}

}  // namespace
}  // namespace extras_test
