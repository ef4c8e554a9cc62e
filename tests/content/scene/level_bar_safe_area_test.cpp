#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/core/extensions.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/ui_level_bar.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/rect_transform.hpp"

namespace {

struct Inset {
  const char* phone;
  glm::ivec2 screen;
  float top;
  float bottom;
};

void PrintTo(const Inset& inset, std::ostream* os) {
  *os << inset.phone;
}

// The shipped scene on a phone whose safe area the platform reports: the level bar lies below
// a notch at the top whenever the safe area is inset at the bottom too, as on notched phones.
class LevelBarSafeAreaTest : public ::testing::TestWithParam<Inset> {};

TEST_P(LevelBarSafeAreaTest, TheBarLiesBelowTheNotch) {
  const Inset& inset = GetParam();
  LocalText::ResetLocalization();
  const std::filesystem::path assets(BELTSCAN_ASSETS);
  engine::EngineOptions options;
  options.seed = 2;
  options.resourcesRoot = assets / "Resources";
  engine::Engine engine(std::move(options));
  engine.GetInput().SetScreenSize(inset.screen.x, inset.screen.y);
  const float height = static_cast<float>(inset.screen.y);
  engine.GetInput().SetSafeArea(
      {0.0f, inset.bottom, static_cast<float>(inset.screen.x), height - inset.top - inset.bottom});
  content::RegisterGameScene(engine, content::LoadGameContent(engine, assets));
  engine.LoadScene(content::kGameSceneName);
  for (int i = 0; i < 3; ++i) {
    engine.Step(1.0f / 60.0f);
  }
  // Laid out as a press would find it.
  uikit::PointerRouter::Of(engine).IsOverUi({1.0f, 1.0f});
  const std::vector<Game::UILevelBar*> bars = Extensions::FindObjectsOfTypeAll<Game::UILevelBar>();
  ASSERT_EQ(bars.size(), 1u);
  const auto* rect = bars.front()->GetGameObject().GetComponent<uikit::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_LE(rect->ScreenMax().y, height - inset.top) << "the bar reaches into the notch";
  EXPECT_GT(rect->ScreenMin().y, height * 0.8f) << "the bar left the top of the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Phones, LevelBarSafeAreaTest,
    ::testing::Values(Inset{"portrait390x844at3", {1170, 2532}, 141.0f, 102.0f},
                      Inset{"portrait430x932at3", {1290, 2796}, 177.0f, 102.0f},
                      Inset{"portrait360x780at2", {720, 1560}, 80.0f, 40.0f}));

}  // namespace
