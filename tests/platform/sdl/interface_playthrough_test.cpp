#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "game/conveyor/conveyor_controller.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/score_controller.hpp"
#include "game/ui/ui_level_bar.hpp"
#include "game/ui/ui_level_results.hpp"
#include "game/ui/ui_start_menu.hpp"
#include "game_window.hpp"
#include "uikit/rect_transform.hpp"

namespace sdl_test {
namespace {

// A player at the window: real SDL mouse events, queued the way the desktop queues them, read
// by the backend's next frame. Window coordinates run from the top left.
class InterfacePlaythroughTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    started = true;  // this player clicks start itself
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, glm::vec2 screen) {
    SDL_Event e{};
    const int x = static_cast<int>(screen.x);
    const int y = windowSize.y - 1 - static_cast<int>(screen.y);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // A click: down in one frame, up in the next.
  void Click(glm::vec2 screen) {
    Mouse(SDL_MOUSEBUTTONDOWN, screen);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, screen);
    Frame();
  }
  // Where a control stands on screen, after the frame drawn last.
  static glm::vec2 Center(const uikit::Button* button) {
    return button->GetGameObject().GetComponent<uikit::RectTransform>()->ScreenCenter();
  }
  static int32_t Money() { return Game::ScoreController::Instance()->GameScore(); }
};

TEST_F(InterfacePlaythroughTest, ClickStartDragEveryCaseClickResultsAndLevelTwoShowsTheMoney) {
  // The scene is up and waits: nothing starts by itself.
  for (int i = 0; i < 10; ++i) {
    Frame();
  }
  auto* levels = Game::LevelController::Instance();
  auto running = [] { return Game::ConveyorController::Instance()->IsActive(); };
  ASSERT_FALSE(running());
  auto* menu = Game::UIStartMenu::Instance();
  Click(Center(menu->button.Get()));
  ASSERT_TRUE(running()) << "the click on start starts the level";

  // Every case that waits in the scanner is dragged: left to accept, right to deny.
  int answered = 0;
  Game::CaseData* waiting = nullptr;
  auto* hub = Game::MatchManager::Instance();
  hub->AwaitPlayerDecision.Add(engine::Delegate<Game::CaseData&>::FromCallable(
      [&waiting](Game::CaseData& data) { waiting = &data; }));
  auto* results = static_cast<Game::UILevelResults*>(
      MonoSingleton<Game::UIBaseWindow<Game::UILevelResults>>::Instance());
  const glm::vec2 middle(windowSize.x * 0.5f, windowSize.y * 0.5f);
  for (int frame = 0; frame < 60 * 120 && !results->IsOpen(); ++frame) {
    Frame();
    if (waiting != nullptr && running()) {
      const bool accept = !Game::ScoreController::IsContainsOutlaw(*waiting);
      waiting = nullptr;
      const glm::vec2 end = middle + glm::vec2(accept ? -160.0f : 160.0f, 0.0f);
      Mouse(SDL_MOUSEBUTTONDOWN, middle);
      Frame();
      Mouse(SDL_MOUSEMOTION, (middle + end) * 0.5f);
      Frame();
      Mouse(SDL_MOUSEMOTION, end);
      Mouse(SDL_MOUSEBUTTONUP, end);
      Frame();
      ++answered;
    }
  }
  ASSERT_TRUE(results->IsOpen());
  EXPECT_GT(answered, 3);
  auto* score = Game::ScoreController::Instance();
  EXPECT_EQ(score->FailedBoxes(), 0);
  const int32_t levelScore = score->LevelScore();
  const int32_t money = Money();
  EXPECT_GT(levelScore, 0);
  EXPECT_EQ(money, levelScore) << "a fresh data folder starts with no money";
  for (int i = 0; i < 30; ++i) {
    Frame();
  }
  EXPECT_EQ(results->pointsText->Text(), std::to_string(levelScore) + "$");
  // The results panel is drawn at the middle of the screen.
  const glm::vec4 panel = ReadPixel(windowSize.x / 2, windowSize.y / 2 + 120);
  EXPECT_LT(panel.r, 0.3f);

  Click(Center(results->nextLevelButton.Get()));
  // The next level loads in the background with game time standing still, then runs.
  EXPECT_EQ(session->GetEngine().GetTime().timeScale, 0.0f);
  int loading = 0;
  for (; loading < 10 && Game::LevelController::Instance() == levels; ++loading) {
    EXPECT_EQ(session->GetEngine().GetTime().timeScale, 0.0f);
    Frame();
  }
  EXPECT_EQ(loading, 2) << "frames from the click to the new scene";
  EXPECT_EQ(session->GetEngine().GetTime().timeScale, 1.0f);
  for (int i = 0; i < 4; ++i) {
    Frame();
  }
  // The new scene: level 2 waits at the start menu, which shows the new money.
  auto* levels2 = Game::LevelController::Instance();
  EXPECT_NE(levels2, levels);
  EXPECT_EQ(levels2->LevelData()->LevelNumber(), 2);
  EXPECT_FALSE(running());
  auto* bar = engine::FindObjectOfType<Game::UILevelBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text->Text(), "2");
  EXPECT_EQ(
      Game::UIStartMenu::Instance()->moneyText->Text(),
      Game::UIStartMenu::MoneyText(Game::UIStartMenu::Instance()->moneyText->FontSize(), money));
}

}  // namespace
}  // namespace sdl_test
