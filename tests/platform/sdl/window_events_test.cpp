#include <SDL2/SDL.h>

#include <vector>

#include <gtest/gtest.h>

#include "app/lib/ui_controls.hpp"
#include "engine/component.hpp"
#include "game/cases/box_view.hpp"
#include "game/core/extensions.hpp"
#include "game/levels/level_controller.hpp"
#include "game_window.hpp"
#include "uikit/button.hpp"

namespace sdl_test {
namespace {

// Real SDL events, queued the way the system queues them and read by the backend's next frame.
void Push(SDL_Event event) {
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushWindow(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  Push(e);
}

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  if (type == SDL_MOUSEMOTION) {
    e.type = type;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  Push(e);
}

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  Push(e);
  e.type = SDL_KEYUP;
  Push(e);
}

// Hears the app-pause hook, as the game's services do.
class PauseListener : public engine::Component {
 public:
  using Component::Component;
  std::vector<bool> calls;

 protected:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class WindowEventsTest : public GameWindowTest {
 protected:
  // The level clock and where the first case on the belt is.
  struct Moment {
    float clock = 0.0f;
    glm::vec3 casePosition{0.0f};
  };

  Moment Now() {
    Moment m;
    m.clock = Game::LevelController::Instance()->LevelTime();
    m.casePosition = watched->GetTransform().Position();
    return m;
  }

  // Plays until a case rides the belt and keeps that case in view.
  void RunUntilACaseRides() {
    for (int frame = 0; frame < 400 && watched == nullptr; ++frame) {
      Frame();
      if (frame > 30) {
        watched = engine::FindObjectOfType<Game::BoxView>();
      }
    }
    ASSERT_NE(watched, nullptr);
  }

  // The paused screen says so: a dark band across the middle of the picture with light text on it.
  static void ExpectPausedScreen() {
    int text = 0;
    int dark = 0;
    for (int y = 488; y < 520; y += 2) {
      for (int x = 60; x < 480; ++x) {
        const glm::vec4 c = ReadPixel(x, y);
        text += c.r > 0.8f && c.g > 0.8f ? 1 : 0;
        dark += c.r + c.g + c.b < 0.5f ? 1 : 0;
      }
    }
    EXPECT_GT(text, 100) << "no paused message";
    EXPECT_GT(dark, 2000) << "no paused band";
  }

  Game::BoxView* watched = nullptr;
};

TEST_F(WindowEventsTest, FocusLossPausesEverythingUntilThePlayerPresses) {
  RunUntilACaseRides();
  auto* listener = session->GetEngine().CreateGameObject("Listener").AddComponent<PauseListener>();
  Frame();

  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  const Moment paused = Now();
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);  // focus coming back does not resume by itself
  for (int i = 0; i < 120; ++i) {
    Frame();
  }
  EXPECT_TRUE(session->GetEngine().GetPause().IsPaused());
  EXPECT_EQ(Now().clock, paused.clock);
  EXPECT_EQ(Now().casePosition, paused.casePosition);
  EXPECT_EQ(listener->calls, std::vector<bool>{true});
  EXPECT_EQ(session->GetEngine().GetTime().timeScale, 0.0f);

  ExpectPausedScreen();

  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
  for (int i = 0; i < 30; ++i) {
    Frame();
  }
  EXPECT_FALSE(session->GetEngine().GetPause().IsPaused());
  EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
  EXPECT_GT(Now().clock, paused.clock);
  EXPECT_NE(Now().casePosition, paused.casePosition);
}

TEST_F(WindowEventsTest, EscapePausesMinimisingStopsDrawingAndSpaceResumes) {
  RunUntilACaseRides();
  PushKey(SDLK_ESCAPE);
  Frame();
  const Moment paused = Now();
  ASSERT_TRUE(session->GetEngine().GetPause().IsPaused());
  for (int i = 0; i < 60; ++i) {
    Frame();
  }
  EXPECT_EQ(Now().clock, paused.clock);

  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  Frame();
  EXPECT_TRUE(backend->Hidden());
  const int64_t drawn = backend->Stats().frames;
  for (int i = 0; i < 10; ++i) {
    Frame();
    backend->Present();
  }
  EXPECT_EQ(backend->Stats().frames, drawn) << "a minimised window draws nothing";
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  Frame();
  backend->Present();
  EXPECT_FALSE(backend->Hidden());
  EXPECT_EQ(backend->Stats().frames, drawn + 1);
  EXPECT_TRUE(session->GetEngine().GetPause().IsPaused()) << "shown again, still paused";

  PushKey(SDLK_SPACE);
  for (int i = 0; i < 30; ++i) {
    Frame();
  }
  EXPECT_FALSE(session->GetEngine().GetPause().IsPaused());
  EXPECT_GT(Now().clock, paused.clock);
}

// The II button and Escape are the player's pause: the game stands still under the paused
// screen, and the app's lifecycle hears nothing (no reminders, no activation report).
TEST_F(WindowEventsTest, PauseButtonAndEscapePauseTheGameAloneAndAPressResumes) {
  RunUntilACaseRides();
  auto* listener = session->GetEngine().CreateGameObject("Listener").AddComponent<PauseListener>();
  Frame();
  engine::PlayerPause& pause = session->GetEngine().GetPause();
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "the II button" : "Escape");
    if (button) {
      const uikit::Button* control = nullptr;
      for (const uikit::Button* b : Extensions::FindObjectsOfTypeAll<uikit::Button>()) {
        control = b->GetGameObject().Name() == "PauseButton" ? b : control;
      }
      const auto point = app::PressPoint(control);
      ASSERT_TRUE(point) << "the II button is on screen and takes presses";
      const int x = static_cast<int>(point->x);
      const int y = windowSize.y - 1 - static_cast<int>(point->y);
      PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
      Frame();
      PushMouse(SDL_MOUSEBUTTONUP, x, y);
    } else {
      PushKey(SDLK_ESCAPE);
    }
    Frame();
    ASSERT_TRUE(pause.IsPaused());
    const Moment paused = Now();
    for (int i = 0; i < 30; ++i) {
      Frame();
    }
    EXPECT_EQ(Now().clock, paused.clock);
    EXPECT_EQ(session->GetEngine().GetTime().timeScale, 0.0f);
    ExpectPausedScreen();
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 700);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 700);
    for (int i = 0; i < 10; ++i) {
      Frame();
    }
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_GT(Now().clock, paused.clock);
  }
  EXPECT_TRUE(listener->calls.empty()) << "the player's pause is no app pause";
}

// Swipes as a mouse sends them: positions in window points, the origin at the top left.
class WindowSwipeTest : public GameWindowTest {
 protected:
  // Decisions the player made through the hub.
  std::vector<bool> decisions;

  void Listen() {
    auto* hub = engine::FindObjectOfType<Game::MatchManager>();
    ASSERT_NE(hub, nullptr);
    hub->PlayerDecision.Add(
        engine::Delegate<bool>::FromCallable([this](bool allow) { decisions.push_back(allow); }));
  }

  void Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
    }
  }
};

TEST_F(WindowSwipeTest, PressMovesAndReleaseInOneFrameSwipeTheWholeWay) {
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  Listen();
  // 150 points to the left in one batch; the last move is where the release happens, so only
  // the way from the press counts.
  PushMouse(SDL_MOUSEBUTTONDOWN, 400, 500);
  PushMouse(SDL_MOUSEMOTION, 330, 505);
  PushMouse(SDL_MOUSEMOTION, 250, 510);
  PushMouse(SDL_MOUSEBUTTONUP, 250, 510);
  Settle(3);
  EXPECT_EQ(decisions, std::vector<bool>{true});

  decisions.clear();
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  // The same swipe to the right, one event a frame.
  PushMouse(SDL_MOUSEBUTTONDOWN, 150, 500);
  Frame();
  PushMouse(SDL_MOUSEMOTION, 220, 500);
  Frame();
  PushMouse(SDL_MOUSEMOTION, 300, 500);
  Frame();
  PushMouse(SDL_MOUSEBUTTONUP, 300, 500);
  Settle(2);
  EXPECT_EQ(decisions, std::vector<bool>{false});
}

class SmallWindowSwipeTest : public WindowSwipeTest {
 protected:
  SmallWindowSwipeTest() { windowSize = {270, 480}; }
};

TEST_F(SmallWindowSwipeTest, HundredPixelDragIsTaken) {
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  Listen();
  PushMouse(SDL_MOUSEBUTTONDOWN, 200, 240);
  Frame();
  PushMouse(SDL_MOUSEMOTION, 150, 240);
  Frame();
  PushMouse(SDL_MOUSEBUTTONUP, 100, 240);
  Settle(2);
  EXPECT_EQ(decisions, std::vector<bool>{true});
}

}  // namespace
}  // namespace sdl_test
