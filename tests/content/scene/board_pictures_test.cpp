/*
 * Plays real levels with the shipped content and checks that the hint board draws just the
 * pictures it needs. Load starts a fresh engine with a stored level and look, CheckBoard compares
 * the board's slots with the level's forbidden types, and Expected draws the same picture a second
 * time from the item model as the reference. A type whose picture is still null counts as not
 * drawn, so the checks run both at the start menu and after some play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/materials/hint_pictures.hpp"
#include "content/models/model_loader.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/stored_settings.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/config/settings.hpp"
#include "game/core/extensions.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/hint_panel.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets(BELTSCAN_ASSETS);

// The picture names of the shipped item types, in their order.
std::vector<std::string> PictureNames() {
  // The position in this list is the item type's index, which Expected uses to look up a name. A
  // missing key makes at() throw.
  std::ifstream file(kAssets / "config" / "item_types.json");
  const nlohmann::json root = nlohmann::json::parse(file);
  std::vector<std::string> names;
  for (const auto& type : root.at("ItemTypes")) {
    names.push_back(type.at("HintImage").get<std::string>());
  }
  return names;
}

// The board's pictures are drawn when a level's board first shows them, for the types that
// level forbids and in the look it is played in; nothing else is drawn, before or during the
// level, and what is drawn is the picture the item's model gives.
class BoardPicturesTest : public ::testing::Test {
 protected:
  // Replaces the whole engine, so pictures drawn for an earlier case cannot be mistaken for new
  // ones. The level and the expert flag are stored before the content and the scene load, so that
  // the scene starts with them. The fixed seed makes the random choices repeat.
  void Load(int level, bool expert) {
    LocalText::ResetLocalization();
    engine::EngineOptions options;
    options.seed = 11;
    options.resourcesRoot = kAssets / "Resources";
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(540, 960);
    engine::Prefs::SetInt("CurrentLevel", level);
    engine::Prefs::SetInt(Game::ExtraKeys::kExpertMode, expert ? 1 : 0);
    content::GameContent content = content::LoadGameContent(*engine, kAssets);
    // The model loader and the background colour are copied out here because content is moved away
    // two lines further on. Expected needs both later.
    models = content.models;
    screen = content.stage.xRay.background;
    content::RegisterGameScene(*engine, std::move(content));
    engine->LoadScene(content::kGameSceneName);
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->Step(1.0f / 60.0f);
    }
  }
  // The picture of type in the look, drawn afresh from its item model.
  std::vector<uint8_t> Expected(size_t type, bool expert) const {
    // Swaps the folder of the name, so "hints/abc" looks up the model "items/abc".
    const std::string name = names[type];
    const auto model = models->FindItem("items/" + name.substr(std::string("hints/").size()));
    EXPECT_TRUE(model) << name;
    const Game::ItemTypeStorage& storage = Game::Settings::ItemTypeStorage();
    // The look decides the material: expert pictures use XRayMaterial, the others
    // XRayDenyMaterial.
    const auto& look = expert ? storage.XRayMaterial : storage.XRayDenyMaterial;
    return content::HintPictures::Draw(*model, name, look.get(), screen)->Pixels();
  }
  // Checks the board against the level's forbidden types, and that no other picture is drawn.
  void CheckBoard(bool expert, const std::string& when) const {
    const auto panels = Extensions::FindObjectsOfTypeAll<Game::HintPanel>();
    ASSERT_EQ(panels.size(), 1u);
    // Each entry is an index into the item types, and entry i belongs to slot i of the board.
    const std::vector<int32_t>& outlaws =
        Game::LevelController::Instance()->LevelData()->OutlawItems();
    const auto& types = Game::Settings::ItemTypes();
    std::vector<bool> shown(types.size(), false);
    for (size_t i = 0; i < outlaws.size(); ++i) {
      const auto type = static_cast<size_t>(outlaws[i]);
      shown[type] = true;
      engine::MeshRenderer* slot = panels.front()->Hints()[i].Get();
      // A failed ASSERT leaves only CheckBoard; the calling test goes on.
      ASSERT_TRUE(slot != nullptr && slot->Enabled()) << when << " slot " << i;
      const auto picture = slot->GetMaterial()->GetTexture("_MainTex");
      ASSERT_NE(picture, nullptr) << when << " slot " << i;
      // First the slot must show the very texture stored with the item type, then that texture's
      // pixels must match the fresh drawing. The first check alone would accept a wrong picture,
      // the second alone a separate copy.
      EXPECT_EQ(picture, expert ? types[type].ExpertHintImage : types[type].HintImage)
          << when << ": " << types[type].Name;
      EXPECT_TRUE(picture->Pixels() == Expected(type, expert)) << when << ": " << types[type].Name;
      // In a normal level the expert picture of a forbidden type must stay undrawn too.
      if (!expert) {
        EXPECT_EQ(types[type].ExpertHintImage, nullptr) << when << ": " << types[type].Name;
      }
    }
    // Types the level allows must have no picture in either look.
    for (size_t type = 0; type < types.size(); ++type) {
      if (!shown[type]) {
        EXPECT_EQ(types[type].HintImage, nullptr) << when << ": " << types[type].Name;
        EXPECT_EQ(types[type].ExpertHintImage, nullptr) << when << ": " << types[type].Name;
      }
    }
  }

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<content::ModelLoader> models;
  glm::vec4 screen{0.0f};
  const std::vector<std::string> names = PictureNames();
};

TEST_F(BoardPicturesTest, OnlyTheForbiddenTypesAreDrawnInTheLookTheLevelIsPlayedIn) {
  // The outlaws field is the expected number of forbidden types. It is checked before the board,
  // since a level without any would leave the slot checks with nothing to do.
  struct Case {
    int level;  // stored, 0-based
    bool expert;
    size_t outlaws;
  };
  // Levels 1, 13 and 30 forbid one, three and five types.
  for (const Case c : {Case{0, false, 1}, Case{12, false, 3}, Case{12, true, 3}, Case{29, false, 5},
                       Case{29, true, 5}}) {
    const std::string when = "level " + std::to_string(c.level + 1) + (c.expert ? " expert" : "");
    Load(c.level, c.expert);
    ASSERT_EQ(Game::LevelController::Instance()->LevelData()->OutlawItems().size(), c.outlaws)
        << when;
    // The first check covers what loading drew. ContinueGame and 120 frames, two seconds of play,
    // then give the level time to draw something it should not.
    CheckBoard(c.expert, when + ", start menu");
    Game::MatchManager::Instance()->ContinueGame();
    Frames(120);
    CheckBoard(c.expert, when + ", in the level");
  }
}

}  // namespace
