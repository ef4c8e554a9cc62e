/*
 * Pauses the running scene after a finger press and after a mouse press, and compares the hint on
 * the pause screen with the texts of the current language. The constructor builds an engine and
 * scene for the language given as the parameter. PausedAfter then makes the press, pauses, reads
 * the label through HintShown and resumes, so that calls can follow one another on the same
 * engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/first_finger_tracker.hpp"
#include "game/core/extensions.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/pause_screen.hpp"
#include "uikit/label.hpp"

namespace {

// The paused screen of the shipped scene tells the player to tap where the last press came from a
// finger, and to press, click or use a key where it came from the mouse, in every shipped table.
class PauseHintTest : public ::testing::TestWithParam<engine::SystemLanguage> {
 protected:
  PauseHintTest() {
    // Each parameter brings another language, so texts kept from the run before are dropped before
    // the new engine starts.
    LocalText::ResetLocalization();
    const std::filesystem::path assets(BELTSCAN_ASSETS);
    engine::EngineOptions options;
    options.seed = 3;
    options.resourcesRoot = assets / "Resources";
    options.systemLanguage = GetParam();
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(540, 960);
    content::RegisterGameScene(*engine, content::LoadGameContent(*engine, assets));
    engine->LoadScene(content::kGameSceneName);
    Frames(2);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->Step(1.0f / 60.0f);
    }
  }
  std::string HintShown() {
    const std::vector<Game::PauseScreen*> screens =
        Extensions::FindObjectsOfTypeAll<Game::PauseScreen>();
    EXPECT_EQ(screens.size(), 1u);
    UILocalization* hint = screens.front()->hint.Get();
    EXPECT_TRUE(screens.front()->screen->ActiveInHierarchy());
    const uikit::Label* label =
        hint == nullptr ? nullptr : hint->GetGameObject().GetComponent<uikit::Label>();
    // A missing hint or label gives a text that matches neither expected one, so the comparison
    // fails with a readable message.
    return label == nullptr ? "(no hint)" : label->Text();
  }
  // A press somewhere that no control takes, then the pause.
  std::string PausedAfter(bool finger) {
    engine::InputState& input = engine->GetInput();
    if (finger) {
      tracker.FingerDown(input, 0, {20, 500});
      // A frame passes between press and release, so the engine sees the pointer down before it
      // goes up.
      Frames(1);
      tracker.FingerUp(input, 0, {20, 500});
    } else {
      tracker.MouseDown(input, {20, 500});
      Frames(1);
      tracker.MouseUp(input, {20, 500});
    }
    Frames(1);
    engine->GetPause().Pause();
    // The engine is still stepped while paused, which gives the pause screen time to open and set
    // its text.
    Frames(2);
    const std::string shown = HintShown();
    engine->GetPause().Resume();
    Frames(1);
    return shown;
  }

  std::unique_ptr<engine::Engine> engine;
  // One tracker serves finger and mouse alike and is kept between presses, so a later press
  // follows on from the earlier one.
  engine::FirstFingerTracker tracker;
};

TEST_P(PauseHintTest, TheHintFollowsTheInputThatPressedLast) {
  LocalText& texts = *LocalText::Instance();
  const std::string tap = texts.GetTextByKey(Game::PauseScreen::kTouchHintKey);
  const std::string press = texts.GetTextByKey(Game::PauseScreen::kHintKey);
  // If a table had the same text under both keys, the checks below could not tell the two hints
  // apart.
  ASSERT_NE(tap, press);
  EXPECT_EQ(PausedAfter(true), tap);
  EXPECT_EQ(PausedAfter(false), press);
  // Going back to the finger shows that the hint changes in both directions and does not stay with
  // the mouse once it was used.
  EXPECT_EQ(PausedAfter(true), tap);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, PauseHintTest,
                         ::testing::Values(engine::SystemLanguage::English,
                                           engine::SystemLanguage::German,
                                           engine::SystemLanguage::French,
                                           engine::SystemLanguage::Spanish));

}  // namespace
