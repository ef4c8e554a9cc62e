#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "match_scene.hpp"

namespace {

using engine::KeyCode;
using Game::LevelItemType;

// One gesture: a pointer swipe from press to release, or an arrow key.
struct Gesture {
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
  std::optional<KeyCode> key;
};

Gesture Drag(glm::vec2 from, glm::vec2 to) {
  return {from, to, std::nullopt};
}
Gesture Press(KeyCode key) {
  return {{}, {}, key};
}

struct SwipeCase {
  std::string name;
  Gesture gesture;
  std::optional<bool> decision;  // none: no decision, the case still waits
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
  *os << c.name;
}

class SwipeTableTest : public testing_support::MatchScene,
                       public ::testing::WithParamInterface<SwipeCase> {
 protected:
  void Perform(const Gesture& g) {
    if (g.key) {
      Key(*g.key);
    } else {
      Swipe(g.from, g.to);
    }
  }
};

TEST_P(SwipeTableTest, WaitingCaseGetsTheDecisionOfTheGesture) {
  Load();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 2);
  Await(boxData);
  Perform(GetParam().gesture);
  if (GetParam().decision) {
    EXPECT_EQ(log.decisions, std::vector<bool>{*GetParam().decision});
    return;
  }
  EXPECT_TRUE(log.decisions.empty());
  // Input is still on: a plain left swipe now accepts the case.
  Swipe({500, 800}, {370, 830});
  EXPECT_EQ(log.decisions, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, SwipeTableTest,
    ::testing::Values(SwipeCase{"LeftAccepts", Drag({500, 800}, {370, 830}), true},
                      SwipeCase{"DiagonalIsNoSwipe", Drag({500, 800}, {630, 880}), std::nullopt},
                      SwipeCase{"Exactly120IsNoSwipe", Drag({500, 800}, {620, 800}), std::nullopt},
                      SwipeCase{"Beyond120Denies", Drag({500, 800}, {620.5f, 800}), false},
                      SwipeCase{"LeftWithin30DegreesAccepts", Drag({500, 800}, {300, 900}), true},
                      SwipeCase{"PressAtOriginIsNoPress", Drag({0, 0}, {300, 0}), std::nullopt},
                      SwipeCase{"UpIsIgnored", Drag({500, 800}, {510, 1000}), std::nullopt},
                      SwipeCase{"DownIsIgnored", Drag({500, 800}, {490, 600}), std::nullopt},
                      SwipeCase{"TapIsIgnored", Drag({500, 800}, {500, 800}), std::nullopt},
                      SwipeCase{"LeftArrowAccepts", Press(KeyCode::LeftArrow), true},
                      SwipeCase{"RightArrowDenies", Press(KeyCode::RightArrow), false},
                      SwipeCase{"UpArrowIsIgnored", Press(KeyCode::UpArrow), std::nullopt}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return info.param.name; });

class SwipeControllerTest : public testing_support::MatchScene {};

// The swipe distance is 120 pixels of a screen 1080 wide: on other screens the same share of
// the width counts, and the stored value stays as it is.
TEST_F(SwipeControllerTest, SwipeDistanceFollowsTheScreensWidth) {
  struct Row {
    int32_t width;
    float drag;
    bool taken;
  };
  for (const Row& row : {Row{270, 30.0f, false}, Row{270, 30.5f, true}, Row{270, 100.0f, true},
                         Row{2160, 240.0f, false}, Row{2160, 241.0f, true}}) {
    SCOPED_TRACE(std::to_string(row.width) + " wide, " + std::to_string(row.drag) + " px");
    Load();
    Input().SetScreenSize(row.width, row.width * 16 / 9);
    Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 1);
    Await(boxData);
    Swipe({100, 100}, {100.0f + row.drag, 100});
    EXPECT_EQ(log.decisions, row.taken ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(ControlManager::SensetiveSwipe, 120.0f);
    log = {};
  }
}

// A press that went down while input was off (the case still sliding in) and is held until the
// case waits counts from where it went down; one released before, or held from before the level
// started, does not.
TEST_F(SwipeControllerTest, PressHeldIntoTheWaitCountsFromWhereItWentDown) {
  struct Row {
    const char* name;
    bool releasedBeforeTheWait;
    bool levelStartsWhileHeld;
    std::vector<bool> decisions;
  };
  for (const Row& row : {Row{"held into the wait", false, false, {true, true}},
                         Row{"released before the wait", true, false, {true}},
                         Row{"held from before the level", false, true, {true}}}) {
    SCOPED_TRACE(row.name);
    log = {};
    Load();
    Game::CaseData first = MakeCase(0, LevelItemType::Permitted, 1);
    Await(first);
    Swipe({500, 800}, {370, 830});  // accepted; the next swipe would be measured from (370, 830)
    ASSERT_EQ(log.decisions, std::vector<bool>{true});

    Input().PressPointer({500, 800});  // input is off
    engine.Step(kFrame);
    Input().MovePointer({400, 810});
    engine.Step(kFrame);
    if (row.releasedBeforeTheWait) {
      Input().ReleasePointer({240, 830});
      engine.Step(kFrame);
    }
    if (row.levelStartsWhileHeld) {
      Hub().ContinueGame();
      engine.Step(kFrame);
    }
    Game::CaseData second = MakeCase(1, LevelItemType::Permitted, 1);
    Await(second);
    engine.Step(kFrame);
    Input().ReleasePointer({240, 830});  // 260 to the left of where the press went down
    engine.Step(kFrame);
    EXPECT_EQ(log.decisions, row.decisions);
  }
}

TEST_F(SwipeControllerTest, SwipesAfterADecisionAreIgnoredUntilTheNextCaseWaits) {
  Load();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 1);
  Await(boxData);
  Key(KeyCode::RightArrow);
  Key(KeyCode::LeftArrow);
  Swipe({500, 800}, {370, 830});
  EXPECT_EQ(log.decisions, std::vector<bool>{false});
  EXPECT_FALSE(ControlManager::Instance()->Enable);
}

TEST_F(SwipeControllerTest, LevelEndSwitchesInputOff) {
  auto levels = testing_support::MakeLevels(2);
  levels->Levels[0].Time = {1.0f, 1.0f};
  Load(levels);
  Hub().ContinueGame();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 1);
  Await(boxData);
  for (int i = 0; i < 4; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_EQ(log.events.back(), "LevelCreated 2");
  Key(KeyCode::LeftArrow);
  EXPECT_TRUE(log.decisions.empty());
}

// The belt runs on for 0.75 s after the level's end: a case that reaches the scanner then must
// not switch input on again, or its points would go into the level after the money was stored.
TEST_F(SwipeControllerTest, ACaseArrivingAfterTheLevelsEndTakesNoDecision) {
  auto levels = testing_support::MakeLevels(2);
  levels->Levels[0].Time = {1.0f, 1.0f};
  Load(levels);
  Hub().ContinueGame();
  for (int i = 0; i < 5; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_NE(std::find(log.events.begin(), log.events.end(), "LevelFinished 1"), log.events.end());
  const int32_t stored = engine.Store().GetInt("Money");
  Game::CaseData late = MakeCase(0, LevelItemType::Permitted, 3);
  Await(late);
  Key(KeyCode::LeftArrow);
  EXPECT_TRUE(log.decisions.empty());
  EXPECT_EQ(Score().LevelScore(), 0);
  EXPECT_EQ(Score().GameScore(), stored);
}

// Raw touches, stepped on their own (the per-frame step, which would reset the last swipe each
// frame, is taken off): a fast move is a swipe by speed alone, and while the touch lasts the same
// swipe is not reported twice.
TEST_F(SwipeControllerTest, TouchStepReportsARepeatedSwipeOnceUntilTheTouchEnds) {
  Load();
  ControlManager& control = *ControlManager::Instance();
  UpdateManager::UpdateThis.Remove<&ControlManager::UpdateThis>(&control);
  control.Enable = true;
  std::vector<ControlAction> swipes;
  ControlManager::IsSwipe.Add(engine::Delegate<ControlAction>::FromCallable(
      [&](ControlAction action) { swipes.push_back(action); }));

  const auto touchFrame = [&](auto write) {
    write();
    engine.Step(0.05f);
    control.TouchSwipe();
  };
  touchFrame([&] {
    Input().MovePointer({500, 800});
    Input().BeginTouch(0, {500, 800});
  });
  // 50 pixels in 0.05 s: 1000 pixels per second, while the way stays below 120 pixels.
  touchFrame([&] { Input().MoveTouch(0, {450, 800}); });
  touchFrame([&] { Input().MoveTouch(0, {400, 800}); });
  EXPECT_EQ(swipes, std::vector<ControlAction>{ControlAction::leftSwipe});
  touchFrame([&] { Input().EndTouch(0, {400, 800}); });
  touchFrame([&] { Input().BeginTouch(1, {400, 800}); });
  touchFrame([&] { Input().MoveTouch(1, {350, 800}); });
  EXPECT_EQ(swipes,
            (std::vector<ControlAction>{ControlAction::leftSwipe, ControlAction::leftSwipe}));
}

}  // namespace
