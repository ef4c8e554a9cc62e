/*
 * Loads the game scene four times, with expert play off or on and with or without a toggle before
 * the start, and compares the hint board's pictures with the two images of each outlawed type.
 * Load makes a fresh engine and scene, Frames advances it, and ExpertPictures sums the board up as
 * one number. Frames must pass between a change and its reading, so that the board can follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/stored_settings.hpp"
#include "game/config/settings.hpp"
#include "game/core/extensions.hpp"
#include "game/extras/expert_mode.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/hint_panel.hpp"

namespace {

// The board shows each forbidden type in the look the scanner gives its items: the outlawed
// look, or the permitted one while expert play is on; the switch counts until the level starts.
class ExpertBoardLookTest : public ::testing::Test {
 protected:
  void Load(bool expert) {
    LocalText::ResetLocalization();
    const std::filesystem::path assets(BELTSCAN_ASSETS);
    engine::EngineOptions options;
    options.seed = 3;
    options.resourcesRoot = assets / "Resources";
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(540, 960);
    // Written before the scene is loaded, so the board's first pictures already follow it,
    // whatever an earlier round left in the preference.
    engine::Prefs::SetInt(Game::ExtraKeys::kExpertMode, expert ? 1 : 0);
    content::RegisterGameScene(*engine, content::LoadGameContent(*engine, assets));
    engine->LoadScene(content::kGameSceneName);
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->Step(1.0f / 60.0f);
    }
  }
  // Whether every shown picture is its type's expert one (1), its outlawed one (0), or mixed (-1).
  int ExpertPictures() {
    const auto panels = Extensions::FindObjectsOfTypeAll<Game::HintPanel>();
    EXPECT_EQ(panels.size(), 1u);
    const std::vector<int32_t>& outlaws =
        Game::LevelController::Instance()->LevelData()->OutlawItems();
    // An empty list must fail here: both counts would equal a total of 0 and the answer would be
    // 1.
    EXPECT_FALSE(outlaws.empty());
    int expert = 0;
    int plain = 0;
    for (size_t i = 0; i < outlaws.size(); ++i) {
      const Game::ItemTypeSettings& type =
          Game::Settings::ItemTypes()[static_cast<size_t>(outlaws[i])];
      // Were both images the same, one picture would add to both counts and the board would read
      // as expert in either look.
      EXPECT_NE(type.HintImage, type.ExpertHintImage);
      const auto shown = panels.front()->Hints()[i]->GetMaterial()->GetTexture("_MainTex");
      expert += shown == type.ExpertHintImage ? 1 : 0;
      plain += shown == type.HintImage ? 1 : 0;
    }
    const int all = static_cast<int>(outlaws.size());
    // With 3 outlawed types, 3 expert pictures give 1, 3 plain ones give 0, and 2 against 1 gives
    // -1, which no case expects.
    return expert == all ? 1 : plain == all ? 0 : -1;
  }
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(ExpertBoardLookTest, TheBoardTakesTheLookTheLevelIsPlayedIn) {
  struct Case {
    bool expertAtLoad;
    bool toggleBeforeStart;
    int atLoad;
    int inLevel;
  };
  // The third case loads with plain pictures (0), turns expert before the start (1), and stays at
  // 1 although the toggle during the level switches back.
  for (const Case c : {Case{false, false, 0, 0}, Case{true, false, 1, 1}, Case{false, true, 0, 1},
                       Case{true, true, 1, 0}}) {
    Load(c.expertAtLoad);
    EXPECT_EQ(ExpertPictures(), c.atLoad) << c.expertAtLoad << c.toggleBeforeStart;
    if (c.toggleBeforeStart) {
      Game::ExpertMode::Toggle();
      Frames(1);
    }
    Game::MatchManager::Instance()->ContinueGame();
    Frames(2);
    EXPECT_EQ(ExpertPictures(), c.inLevel) << c.expertAtLoad << c.toggleBeforeStart;
    // Switched during the level, the switch counts from the next one.
    Game::ExpertMode::Toggle();
    Frames(2);
    EXPECT_EQ(ExpertPictures(), c.inLevel) << c.expertAtLoad << c.toggleBeforeStart;
  }
}

}  // namespace
