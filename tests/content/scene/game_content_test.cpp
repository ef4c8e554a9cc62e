/*
 * Checks the shipped assets twice over: as the content read from disk, and as the running scene
 * built from it. The content tests look at templates, materials, hint pictures and the error for a
 * missing scene file. The scene tests register and load the scene, step the engine once so that it
 * gets built, and then start a level and step on to watch cases, layers, light and belts. They
 * share the dispatcher's static handler lists, which is why several tests clear one at the end and
 * the last test counts what a reload leaves there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content_error.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/layers.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/actors/belt_scroller.hpp"
#include "game/actors/worker_controller.hpp"
#include "game/actors/x_ray_screen.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/path_settings.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/control_manager.hpp"
#include "game/match/match_manager.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(BELTSCAN_ASSETS);

// Pixels of the picture that show something over the scanner screen's background.
int DrawnPixels(const engine::Texture& texture, const glm::vec4& screen) {
  int count = 0;
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      // The distance spans all four channels, so small shading noise is ignored: 0.02 off in red,
      // green and blue is about 0.035 and does not count, while 0.03 off in each is about 0.052
      // and does.
      count += glm::length(texture.GetPixel(x, y) - screen) > 0.05f ? 1 : 0;
    }
  }
  return count;
}

engine::EngineOptions Seeded(uint64_t seed) {
  engine::EngineOptions options;
  options.seed = seed;
  return options;
}

// Each frame is a fixed sixtieth of a second, so 600 frames are ten seconds of game time however
// fast the test runs.
void Steps(engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.Step(1.0f / 60);
  }
}

// The shipped game scene, registered and loaded; it is built at the next step.
void LoadGameScene(engine::Engine& engine) {
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
}

TEST(GameContentTest, TheShippedAssetsResolveEveryTemplateMaterialAndPicture) {
  engine::Engine engine;
  const content::GameContent c = content::LoadGameContent(engine, kAssets);
  for (const auto& box : c.configuration.boxes->BoxSettings) {
    EXPECT_TRUE(box.Model) << box.Name;
  }
  const auto& xray = c.configuration.boxes->XRayMaterial;
  ASSERT_NE(xray, nullptr);
  EXPECT_EQ(xray->Shader(), engine::ShaderKind::SeeThrough);
  EXPECT_TRUE(xray->HasTexture("_MainTex"));
  EXPECT_TRUE(xray->HasTexture("_AddTex"));
  auto& items = *c.configuration.itemTypes;
  EXPECT_NE(items.XRayMaterial, nullptr);
  EXPECT_NE(items.XRayDenyMaterial, nullptr);
  // The two materials must be different objects, as one shared material would show permitted and
  // outlawed items alike.
  EXPECT_NE(items.XRayMaterial, items.XRayDenyMaterial) << "outlawed items look different";
  ASSERT_NE(items.OutlineMaterial, nullptr);
  EXPECT_EQ(items.OutlineMaterial->Shader(), engine::ShaderKind::Outline);
  for (size_t i = 0; i < items.ItemTypes.size(); ++i) {
    const auto& type = items.ItemTypes[i];
    // The next line takes the first template, so an empty list has to end the test here.
    ASSERT_FALSE(type.Templates.empty()) << type.Name;
    EXPECT_TRUE(type.Templates[0]) << type.Name;
    ASSERT_TRUE(type.drawHintImage) << type.Name;
    EXPECT_EQ(type.HintImage, nullptr) << type.Name << ": drawn only when the board shows it";
    EXPECT_EQ(type.ExpertHintImage, nullptr) << type.Name;
    // This call draws the picture and stores it in the type: HintImage was null two lines above
    // and is read through the same reference just below.
    ASSERT_NE(items.HintImageOf(i, false), nullptr) << type.Name;
    // The silhouette fills a fair part of the picture but not all of it.
    const engine::Texture& picture = *type.HintImage;
    const int all = picture.Width() * picture.Height();
    const int drawn = DrawnPixels(picture, c.stage.xRay.background);
    // A picture of 100 by 100 has 10000 pixels, so more than 500 and fewer than 10000 must differ
    // from the background. An empty drawing fails the first bound, a fully covered one the second.
    EXPECT_GT(drawn, all / 20) << type.Name;
    EXPECT_LT(drawn, all) << type.Name;
  }
}

TEST(GameContentTest, AMissingSceneFileStopsTheLoad) {
  const fs::path copy = fs::temp_directory_path() / "beltscan-content-missing-scene";
  // A run that stopped before its cleanup may have left this folder behind, and an old file in it
  // could change the result.
  fs::remove_all(copy);
  fs::create_directories(copy);
  // Only these two folders are copied, so the load gets through configuration and models and then
  // finds no scene file.
  fs::copy(kAssets / "config", copy / "config", fs::copy_options::recursive);
  fs::copy(kAssets / "models", copy / "models", fs::copy_options::recursive);
  engine::Engine engine;
  try {
    content::LoadGameContent(engine, copy);
    // Reached only if nothing was thrown; without it a load that succeeds would pass the test
    // silently.
    ADD_FAILURE() << "loaded without a scene file";
  } catch (const content::ContentError& e) {
    // The message has to name the file, so that whoever reads the error knows what is absent.
    EXPECT_NE(std::string(e.what()).find("game.json"), std::string::npos) << e.what();
  }
  fs::remove_all(copy);
}

TEST(GameContentTest, TheGameSceneRunsCasesAlongTheShippedConveyor) {
  engine::Engine engine(Seeded(21));
  LoadGameScene(engine);
  // The scene's objects exist only after this step, and the instances used below come from them.
  Steps(engine, 1);
  EXPECT_EQ(Game::PathSettings::Instance()->Lines.size(), 6u);
  Game::LevelController::Instance()->StartLevel();
  Steps(engine, 600);
  const Game::CaseFactory& factory = *Game::CaseFactory::Instance();
  size_t out = 0;
  size_t withItems = 0;
  // Active cases are kept in several lists, so both totals are summed over all of them: lists of 2
  // and 1 cases give 3, which is enough for the check below.
  for (const auto& list : factory.ActiveCases()) {
    out += list.cases.size();
    for (const Game::CaseData* c : list.cases) {
      withItems += c->Items().empty() ? 0 : 1;
    }
  }
  EXPECT_GT(out, 2u);
  EXPECT_GE(withItems, 1u) << "the case in the scanner was filled";
  // The list outlives the scene, so it is emptied here while the engine that filled it still
  // exists.
  UpdateManager::UpdateThis.Clear();
}

// The content names the layer that the case factory finds by name: the scanner's twins and their
// items are on it, and only the scanner's camera draws it.
TEST(GameContentTest, TheScannersViewsAreOnTheLayerOnlyTheScannersCameraDraws) {
  engine::Engine engine(Seeded(21));
  LoadGameScene(engine);
  Steps(engine, 1);
  const int layer = engine::Layers::NameToLayer(Game::CaseFactory::kXRayLayerName);
  // A result of zero or less ends the test, so the mask below stands for a layer of its own.
  ASSERT_GT(layer, 0);
  const uint32_t mask = engine::Layers::MaskOf(layer);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  // The main camera must draw exactly the other layers: for a mask of 0x100 its own would be
  // 0xFFFFFEFF. The scanner's camera has the mask itself, so no layer is drawn by both or by
  // neither.
  EXPECT_EQ(engine::Camera::Main()->CullingMask(), ~mask);
  const auto* scanner =
      engine::FindObjectOfType<Game::XRayScreen>()->GetGameObject().GetComponent<engine::Camera>();
  ASSERT_NE(scanner, nullptr);
  EXPECT_EQ(scanner->CullingMask(), mask);
  Game::LevelController::Instance()->StartLevel();
  const Game::CaseData* filled = nullptr;
  // Looks after every frame for up to ten seconds and stops at the first frame that has a filled
  // case, before that case can leave the belt.
  for (int i = 0; i < 600 && filled == nullptr; ++i) {
    engine.Step(1.0f / 60);
    for (const auto& list : Game::CaseFactory::Instance()->ActiveCases()) {
      for (const Game::CaseData* c : list.cases) {
        // An empty case keeps the earlier find; of several filled cases in one frame the last one
        // is taken.
        filled = c->Items().empty() ? filled : c;
      }
    }
  }
  ASSERT_NE(filled, nullptr);
  // The case has two views: the one on the belt must stay off the scanner's layer, its twin must
  // be on it.
  EXPECT_NE(filled->BoxView()->GetGameObject().Layer(), layer);
  EXPECT_EQ(filled->XRayBoxView()->GetGameObject().Layer(), layer);
  for (const Game::BoxItemData& item : filled->Items()) {
    std::vector<engine::MeshRenderer*> renderers;
    item.BoxItemView()->GetGameObject().GetComponentsInChildren(renderers, true);
    // Without a renderer the loop below would check nothing and still pass.
    ASSERT_FALSE(renderers.empty());
    // The layer is checked on each renderer's own object, since a child left on another layer
    // would be missed by the scanner's camera.
    for (const engine::MeshRenderer* renderer : renderers) {
      EXPECT_EQ(renderer->GetGameObject().Layer(), layer) << renderer->GetGameObject().Name();
    }
  }
  UpdateManager::UpdateThis.Clear();
}

// The stage and the actors come with the content; the scene puts them together and its
// ambient light is the engine's to draw with, so no backend needs the stage.
TEST(GameContentTest, TheSceneBuildsTheStageAndActorsAndSetsTheAmbientLight) {
  engine::Engine engine;
  const content::GameContent c = content::LoadGameContent(engine, kAssets);
  EXPECT_FALSE(c.stage.belt.segments.empty());
  EXPECT_FALSE(c.actors.vehicles.empty());
  // Copied before the scene loads. The assertion below makes sure the engine's sky colour differs
  // from the stage's, so their equality later can only come from the scene.
  const engine::RenderSettings before = engine.State().renderSettings;
  ASSERT_NE(before.ambientSky, c.stage.renderSettings.ambientSky);
  content::RegisterGameScene(engine, c);
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60);
  EXPECT_EQ(engine.State().renderSettings.ambientSky, c.stage.renderSettings.ambientSky);
  EXPECT_EQ(engine.State().renderSettings.ambientGround, c.stage.renderSettings.ambientGround);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Game::BeltScroller>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Game::XRayScreen>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Game::WorkerController>(), nullptr);
  UpdateManager::UpdateThis.Clear();
}

// The belts' texture slides with the cases while a level runs, and stands still before.
TEST(GameContentTest, TheBeltsMoveOnlyWhileTheConveyorRuns) {
  engine::Engine engine(Seeded(5));
  LoadGameScene(engine);
  Steps(engine, 30);
  auto* scroller = engine::FindObjectOfType<Game::BeltScroller>();
  ASSERT_NE(scroller, nullptr);
  ASSERT_GT(scroller->GetTransform().ChildCount(), 0);
  auto* piece =
      scroller->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(piece, nullptr);
  // Kept by reference, so the second reading further down sees the offset that the running
  // conveyor has given this same material.
  const engine::Material& belt = *piece->SharedMaterial();
  EXPECT_EQ(belt.GetTextureOffset("_MainTex"), glm::vec2(0.0f)) << "no level runs yet";
  Game::LevelController::Instance()->StartLevel();
  Steps(engine, 30);
  const float moved = belt.GetTextureOffset("_MainTex").y;
  EXPECT_GT(moved, 0.0f);
  // Half a second of running must move the texture, but leave its offset below 1.
  EXPECT_LT(moved, 1.0f);
  UpdateManager::UpdateThis.Clear();
}

// The dispatcher's lists are static and outlive every scene: whatever a scene's components
// subscribed there must go with them, at a reload and when the engine shuts down.
TEST(GameContentTest, AReloadLeavesNoHandlerOfTheOldSceneInTheStaticLists) {
  size_t afterFirstLoad = 0;
  {
    // The engine lives in this inner block so that it is shut down before the last two checks
    // count the handlers.
    engine::Engine engine(Seeded(3));
    LoadGameScene(engine);
    Steps(engine, 1);
    // One freshly built scene sets the measure. After a reload, a higher count means old handlers
    // stayed, a lower one that the new scene subscribed too few.
    afterFirstLoad = UpdateManager::UpdateThis.Count();
    EXPECT_GT(afterFirstLoad, 0u);
    // The second round shows that leftovers do not build up from one reload to the next.
    for (int reload = 0; reload < 2; ++reload) {
      Game::MatchManager::Instance()->ContinueGame();
      Steps(engine, 400);
      Game::MatchManager::Instance()->RestartScene();
      // The new scene's content is read, then the scene replaces the old one.
      engine.Step(1.0f / 60);
      engine.Step(1.0f / 60);
      EXPECT_EQ(UpdateManager::UpdateThis.Count(), afterFirstLoad) << "reload " << reload;
      EXPECT_EQ(ControlManager::IsSwipe.Count(), 0u) << "reload " << reload;
    }
  }
  EXPECT_EQ(UpdateManager::UpdateThis.Count(), 0u);
  EXPECT_EQ(UpdateManager::LateUpdateThis.Count(), 0u);
}

}  // namespace
