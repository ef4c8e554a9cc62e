#include "platform/sdl/sdl_gamepad.hpp"

#include <SDL2/SDL.h>

#include <vector>

#include <gtest/gtest.h>

#include "game/match/match_manager.hpp"
#include "game_window.hpp"
#include "uikit/focus_navigator.hpp"

namespace sdl_test {
namespace {

// A controller as the system reports one: SDL's virtual joystick with the game controller
// layout, its buttons and axes set the way a player's thumbs set them.
class GamepadTest : public GameWindowTest {
 protected:
  void SetUp() override {
    // SDL passes a controller's buttons only to a window with focus, which a window drawn into
    // memory never has.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    GameWindowTest::SetUp();
    started = true;  // this player presses START with the controller
    Attach();
  }

  void TearDown() override {
    Detach();
    GameWindowTest::TearDown();
  }

  void Attach() {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    Settle(2);
  }

  void Detach() {
    if (stick == nullptr) {
      return;
    }
    SDL_JoystickClose(stick);
    stick = nullptr;
    SDL_JoystickDetachVirtual(index);
  }

  void Tap(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
    Settle(2);
    SDL_JoystickSetVirtualButton(stick, button, SDL_RELEASED);
    Settle(2);
  }

  void Flick(Sint16 value) {
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, value);
    Settle(2);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Settle(2);
  }

  void Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
    }
  }

  void Listen() {
    auto* hub = engine::FindObjectOfType<Game::MatchManager>();
    ASSERT_NE(hub, nullptr);
    hub->PlayerDecision.Add(
        engine::Delegate<bool>::FromCallable([this](bool allow) { decisions.push_back(allow); }));
  }

  std::optional<uikit::FocusBox> Focus() {
    return uikit::FocusNavigator::Of(session->GetEngine()).Shown();
  }

  int index = -1;
  SDL_Joystick* stick = nullptr;
  std::vector<bool> decisions;
};

bool Inside(const uikit::FocusBox& box, glm::vec2 point) {
  return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y &&
         point.y <= box.max.y;
}

TEST_F(GamepadTest, SouthShowsThenPressesStartAndTheStickAndShouldersSwipe) {
  ASSERT_EQ(backend->Gamepad().Connected(), 1u);
  // Wait for the start menu to take presses; no focus is drawn before the controller is used.
  for (int i = 0; i < 120 && !app::StartControl(); ++i) {
    Frame();
  }
  const auto start = app::StartControl();
  ASSERT_TRUE(start);
  EXPECT_FALSE(Focus());

  // The d-pad shows the focus on START, the menu's main button, drawn as a yellow ring beside it.
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  const auto focus = Focus();
  ASSERT_TRUE(focus);
  EXPECT_TRUE(Inside(*focus, *start));
  const glm::vec4 ring =
      ReadPixel(static_cast<int>(focus->max.x + 4.0f), static_cast<int>(focus->Centre().y));
  EXPECT_GT(ring.r, 0.8f);
  EXPECT_GT(ring.g, 0.6f);
  EXPECT_LT(ring.b, 0.4f);

  // Down and up move along the menu's buttons and come back to START.
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_TRUE(Focus());
  EXPECT_FALSE(Inside(*Focus(), *start));
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_TRUE(Focus());
  EXPECT_TRUE(Inside(*Focus(), *start));

  // The south button presses it: the level starts.
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  Listen();
  Flick(-32768);
  EXPECT_EQ(decisions, std::vector<bool>{true});
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(decisions, (std::vector<bool>{true, false}));
  // Swiping hides the focus until the controller moves it again.
  EXPECT_FALSE(Focus());
}

TEST_F(GamepadTest, StartPausesAndResumesAndLosingTheControllerPauses) {
  engine::PlayerPause& pause = session->GetEngine().GetPause();
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(pause.IsPaused());
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(pause.IsPaused());

  Detach();
  Settle(2);
  EXPECT_EQ(backend->Gamepad().Connected(), 0u);
  EXPECT_TRUE(pause.IsPaused());
  // One plugged in while the game waits is taken, and its south button resumes.
  Attach();
  EXPECT_EQ(backend->Gamepad().Connected(), 1u);
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(pause.IsPaused());
}

}  // namespace
}  // namespace sdl_test
