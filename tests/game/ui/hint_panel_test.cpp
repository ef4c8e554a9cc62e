#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/texture.hpp"
#include "game/config/settings.hpp"
#include "game/match/match_scene.hpp"
#include "game/ui/hint_panel.hpp"

namespace {

class HintPanelTest : public testing_support::MatchScene {
 protected:
  void LoadPanel(int outlawTypes) {
    auto levels = testing_support::MakeLevels(3);
    for (auto& level : levels->Levels) {
      level.OutlawTypesCount = {outlawTypes, outlawTypes};
    }
    Load(levels, [this](engine::Engine& e) {
      // Pictures for the item types the test configuration makes.
      for (size_t i = 0; i < Game::Settings::ItemTypes().size(); ++i) {
        Game::Settings::ItemTypes()[i].HintImage =
            std::make_shared<engine::Texture>("hint" + std::to_string(i), 2, 2);
      }
      auto& panelObject = e.CreateGameObject("HintPanel");
      panelObject.GetTransform().SetPosition({0.0f, 2.0f, -5.0f});
      auto& image = e.CreateGameObject("Image", &panelObject.GetTransform());
      auto* renderer = image.AddComponent<engine::MeshRenderer>();
      renderer->SetMesh(engine::Primitives::Box({0.5f, 0.5f, 0.01f}));
      renderer->SetSharedMaterial(std::make_shared<engine::Material>());
      auto& root = e.CreateGameObject("Root", &panelObject.GetTransform());
      panel = panelObject.AddComponent<Game::HintPanel>();
      panel->imageTemplate = renderer;
      panel->root = &root;
      shared = renderer->SharedMaterial();
    });
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const auto& hint : panel->Hints()) {
      const engine::MeshRenderer* renderer = hint.Get();
      auto texture = renderer->SharedMaterial()->GetTexture("_MainTex");
      names.push_back(renderer->Enabled() && texture ? texture->Name() : "-");
    }
    return names;
  }
  Game::HintPanel* panel = nullptr;
  std::shared_ptr<engine::Material> shared;
};

TEST_F(HintPanelTest, ForbiddenTypesShowInOrderInTheFirstSlots) {
  LoadPanel(2);
  ASSERT_EQ(panel->Hints().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(panel->Hints()[i]->GetTransform().LocalPosition().x, 0.56f * i, 1e-5f);
  }
  const auto& outlaws = Game::LevelController::Instance()->LevelData()->OutlawItems();
  ASSERT_EQ(outlaws.size(), 2u);
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"hint" + std::to_string(outlaws[0]),
                                      "hint" + std::to_string(outlaws[1]), "-", "-", "-"}));
  // Each slot has its own copy of the material; the template's stays bare.
  EXPECT_FALSE(shared->HasTexture("_MainTex"));

  // The next level is created when this one finishes; the panel no longer listens by then.
  Hub().ContinueGame();
  for (int i = 0; i < 140; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_EQ(log.events.back(), "LevelCreated 2");
  EXPECT_EQ(Shown()[0], "hint" + std::to_string(outlaws[0]));
}

TEST_F(HintPanelTest, LevelWithoutForbiddenTypesShowsNoPicture) {
  LoadPanel(0);
  EXPECT_EQ(Shown(), std::vector<std::string>(5, "-"));
}

// The pictures are for the eye: where no frame is shown the slots of the forbidden types turn on
// as they would, and no picture is put in them.
TEST_F(HintPanelTest, WhereNoFrameIsShownTheSlotsTurnOnWithoutPictures) {
  engine.SetFramesShown(false);
  LoadPanel(2);
  ASSERT_EQ(panel->Hints().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const engine::MeshRenderer* renderer = panel->Hints()[i].Get();
    EXPECT_EQ(renderer->Enabled(), i < 2);
    EXPECT_FALSE(renderer->SharedMaterial()->HasTexture("_MainTex"));
  }
}

TEST_F(HintPanelTest, StartLowersByPointFourAndTheEndReturnsToTheStartHeight) {
  LoadPanel(1);
  engine::Transform& transform = panel->GetTransform();
  transform.SetPosition({0.0f, 2.5f, -5.0f});  // moved since its creation
  Hub().ContinueGame();
  for (int i = 0; i < 4; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_NEAR(transform.Position().y, 2.1f, 1e-4f);
  for (int i = 0; i < 140; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_NEAR(transform.Position().y, 2.0f, 1e-4f);
}

}  // namespace
