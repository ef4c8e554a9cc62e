#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "game/levels/save_manager.hpp"
#include "game/ui/mobile_safe_area.hpp"
#include "game/ui/style_controller.hpp"
#include "uikit/rect_transform.hpp"

namespace {

struct SafeAreaCase {
  engine::ScreenRect safeArea;
  glm::vec3 position;
  glm::vec2 offsetMin;
  glm::vec2 offsetMax;
};

TEST(MobileSafeAreaTest, MovesTheElementOnlyForALeftOrBottomInset) {
  const SafeAreaCase cases[] = {
      // A notch at the top only: untouched.
      {{0.0f, 0.0f, 1080.0f, 2200.0f}, {0.0f, 100.0f, 0.0f}, {-50.0f, -50.0f}, {50.0f, 50.0f}},
      // Bottom inset: moved down by 40, the lower offset set, the upper one left as it was.
      {{0.0f, 60.0f, 1080.0f, 2300.0f}, {0.0f, 60.0f, 0.0f}, {-50.0f, 25.0f}, {50.0f, 50.0f}},
      // Left inset.
      {{30.0f, 0.0f, 1020.0f, 2400.0f}, {0.0f, 60.0f, 0.0f}, {-50.0f, 25.0f}, {50.0f, 50.0f}},
  };
  for (const SafeAreaCase& c : cases) {
    engine::Engine engine;
    engine.GetInput().SetScreenSize(1080, 2400);
    engine.GetInput().SetSafeArea(c.safeArea);
    engine.RegisterScene("s", [](engine::Engine& e) {
      auto& object = e.CreateGameObject("Bar");
      object.GetTransform().SetLocalPosition({0.0f, 100.0f, 0.0f});
      object.AddComponent<uikit::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
      auto* area = object.AddComponent<Game::MobileSafeArea>();
      area->SaveAreaVetical = -40.0f;
      area->SizeOffsetBottom = 25.0f;
      area->SizeOffsetTop = 0.0f;
    });
    engine.LoadScene("s");
    engine.Step(0.1f);
    auto* rect = engine.FindObjectOfType<uikit::RectTransform>();
    EXPECT_EQ(rect->GetTransform().LocalPosition(), c.position) << c.safeArea.y;
    EXPECT_EQ(rect->OffsetMin(), c.offsetMin);
    EXPECT_EQ(rect->OffsetMax(), c.offsetMax);
  }
}

TEST(MobileSafeAreaTest, AutoAnchorsFollowTheArea) {
  engine::Engine engine;
  engine.GetInput().SetScreenSize(1000, 2000);
  auto& object = engine.CreateGameObject("Panel");
  auto* rect = object.AddComponent<uikit::RectTransform>();
  auto* area = object.AddComponent<Game::MobileSafeArea>();
  area->ApplySafeAreaAuto({100.0f, 200.0f, 800.0f, 1600.0f});
  EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.1f, 0.1f));
  EXPECT_EQ(rect->AnchorMax(), glm::vec2(0.9f, 0.9f));
}

TEST(StyleControllerTest, LookChangesEveryThreeLevels) {
  const int32_t expected[] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1};
  for (int32_t level = 0; level < 10; ++level) {
    EXPECT_EQ(Game::StyleController::GetStyle(level), expected[level]) << level;
  }
  struct Case {
    int32_t stored;
    bool first;
    bool second;
  };
  for (const Case& c : {Case{5, false, true}, Case{6, true, false}}) {
    engine::Engine engine;
    Game::SaveManager::SetLevel(c.stored);
    engine::GameObject* styles[3] = {};
    engine.RegisterScene("s", [&styles](engine::Engine& e) {
      auto* controller = e.CreateGameObject("Styles").AddComponent<Game::StyleController>();
      for (int i = 0; i < 3; ++i) {
        styles[i] = &e.CreateGameObject("Style " + std::to_string(i));
        controller->Styles.emplace_back(styles[i]);
      }
    });
    engine.LoadScene("s");
    engine.Step(0.1f);
    EXPECT_EQ(styles[0]->ActiveSelf(), c.first) << c.stored;
    EXPECT_EQ(styles[1]->ActiveSelf(), c.second) << c.stored;
    EXPECT_FALSE(styles[2]->ActiveSelf()) << "entries beyond the second stay off";
  }
}

}  // namespace
