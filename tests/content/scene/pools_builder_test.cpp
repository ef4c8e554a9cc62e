/*
 * Checks that the clone pools for boxes and items are filled before play and survive scene reloads
 * with their clones. The fixture loads the scene with one added component, which asks for a
 * restart from inside a frame when its flag is set. PooledTemplates lists the templates the
 * settings name; the tests look up a pool for each and compare its counts at load and after each
 * round of play and reload.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/config/settings.hpp"
#include "game/match/match_manager.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"

namespace {

using OrbPoolObject::OrbPoolSceneObject;

const std::filesystem::path kAssets = BELTSCAN_ASSETS;
constexpr float kFrame = 1.0f / 60;

// Asks for a restart from inside a frame, as the results window's buttons do.
class Restarter : public engine::Component {
 public:
  using Component::Component;
  bool due = false;

 protected:
  // The flag is cleared before the restart is asked for, so one request leads to one restart even
  // if Update runs again before the scene goes.
  void Update() override {
    if (due) {
      due = false;
      Game::MatchManager::Instance()->RestartScene();
    }
  }
};

// Box models come first, then the items of each type. The order is the same on every call, so the
// reload test can match pools to templates by index.
std::vector<engine::GameObject*> PooledTemplates() {
  std::vector<engine::GameObject*> templates;
  for (const Game::BoxSettings& box : Game::Settings::BoxStorage().BoxSettings) {
    templates.push_back(&box.Model->GetGameObject());
  }
  for (const Game::ItemTypeSettings& type : Game::Settings::ItemTypes()) {
    for (const auto& item : type.Templates) {
      templates.push_back(&item->GetGameObject());
    }
  }
  return templates;
}

class PoolsObjectTest : public ::testing::Test {
 protected:
  PoolsObjectTest() : engine(Options()) {
    content::RegisterGameScene(
        engine, content::LoadGameContent(engine, kAssets), [this](engine::Engine& e) {
          // PlayAndReload sets the flag through this pointer in every round, so after a reload it
          // must point to the component of the new scene.
          restarter = e.CreateGameObject("restarter").AddComponent<Restarter>();
        });
    engine.LoadScene(content::kGameSceneName);
    engine.Step(kFrame);
  }
  // Static because it is called in the constructor's initializer list, before the engine member
  // exists.
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.seed = 11;
    return options;
  }
  // Ten seconds of a level, then a restart as the results window asks for it.
  void PlayAndReload() {
    Game::MatchManager::Instance()->ContinueGame();
    for (int i = 0; i < 600; ++i) {
      engine.Step(kFrame);
    }
    restarter->due = true;
    // The first frame makes the request; the others give the new scene time to be read and to
    // replace the old one.
    for (int i = 0; i < 3; ++i) {
      engine.Step(kFrame);
    }
  }

  engine::Engine engine;
  Restarter* restarter = nullptr;
};

TEST_F(PoolsObjectTest, EveryBoxModelAndItemTemplateHasAPoolMadeAheadInThePersistentObject) {
  const std::vector<engine::GameObject*> templates = PooledTemplates();
  ASSERT_FALSE(templates.empty());
  for (engine::GameObject* model : templates) {
    OrbPoolSceneObject* pool = OrbPoolSceneObject::FindPoolByTemplate(model);
    ASSERT_NE(pool, nullptr) << model->Name();
    EXPECT_EQ(pool->GetGameObject().Name(), "Pool (" + model->Name() + ")");
    // Pools belong to the persistent scene, which is not replaced at a reload; in the game scene
    // they would go with it.
    EXPECT_EQ(&pool->GetGameObject().GetScene(), &engine.PersistentScene()) << model->Name();
    EXPECT_GT(pool->Preload, 0) << model->Name();
    // All clones made ahead are still waiting: with a preload of 8, there are 8 despawned and 0
    // spawned.
    EXPECT_EQ(pool->Despawned(), pool->Preload) << model->Name();
    EXPECT_EQ(pool->Spawned(), 0) << model->Name();
  }
  // As many pools as templates: each template has its own and there are none besides.
  EXPECT_EQ(OrbPoolSceneObject::Instances().size(), templates.size())
      << "no pool is made on the fly";
}

TEST_F(PoolsObjectTest, AReloadKeepsThePoolsAndTheirClonesAndTakesEveryCloneBack) {
  const std::vector<engine::GameObject*> templates = PooledTemplates();
  std::vector<OrbPoolSceneObject*> pools;
  for (engine::GameObject* model : templates) {
    // The addresses are noted before the first reload, so the comparison below tells a surviving
    // pool from a new one made for the same template.
    pools.push_back(OrbPoolSceneObject::FindPoolByTemplate(model));
  }
  for (int reload = 0; reload < 2; ++reload) {
    std::vector<std::vector<engine::GameObject*>> clones;
    PlayAndReload();
    for (size_t i = 0; i < templates.size(); ++i) {
      OrbPoolSceneObject* pool = OrbPoolSceneObject::FindPoolByTemplate(templates[i]);
      ASSERT_EQ(pool, pools[i]) << templates[i]->Name() << ", reload " << reload;
      ASSERT_TRUE(pool->IsAlive());
      EXPECT_EQ(pool->Spawned(), 0) << "everything went back before the scene went";
      // The total stays at the preload, so ten seconds of play neither needed more clones than
      // were made ahead nor lost one.
      EXPECT_EQ(pool->Total(), pool->Preload) << templates[i]->Name() << ": no clone made";
      // Every waiting clone must be alive and inactive: one destroyed with the old scene would
      // break its next use, and an active one would still show.
      for (int k = 0; k < pool->Despawned(); ++k) {
        engine::GameObject* clone = pool->GetDespawned(k);
        ASSERT_NE(clone, nullptr);
        EXPECT_TRUE(clone->IsAlive());
        EXPECT_FALSE(clone->ActiveSelf());
      }
    }
    EXPECT_EQ(OrbPoolSceneObject::Instances().size(), templates.size()) << "reload " << reload;
  }
}

}  // namespace
