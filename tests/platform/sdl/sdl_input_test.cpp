/*
 * Feeds hand-built SDL events through SdlInput::Process and checks what the engine's input state
 * then reports. Pointer and key changes are read only after engine.Step, which closes the frame
 * the events were fed into. Window and quit events need no step, because their result is the
 * WindowSignal that Process returns.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/engine.hpp"
#include "platform/sdl/sdl_input.hpp"

namespace {

// Coordinates are window points from the top left. The which field tells a real mouse from the
// mouse events SDL makes out of touches, which carry SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // A 540 x 960 window drawn at twice the pixels.
  sdl::WindowSignal Feed(const SDL_Event& e) {
    return input.Process(e, engine.GetInput(), {540, 960}, {1080, 1920});
  }
  engine::Engine engine;
  sdl::SdlInput input;
};

TEST_F(SdlInputTest, MouseBecomesThePrimaryPointerInDrawablePixelsFromTheBottomLeft) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
  engine.Step(0.016f);
  const engine::InputState& s = engine.GetInput();
  EXPECT_TRUE(s.PointerDown());
  // The scale is 1080 / 540 = 2, so x is 200; y is 120 pixels from the top, or 1800 from the
  // bottom.
  EXPECT_EQ(s.PointerPosition(), glm::vec2(200, 1920 - 120));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 960));
  engine.Step(0.016f);
  EXPECT_TRUE(s.PointerUp());
  EXPECT_EQ(s.PointerPosition(), glm::vec2(20, 0));
}

TEST_F(SdlInputTest, FirstFingerIsThePointerAndItsMouseEchoIsIgnored) {
  Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  // Taken as a real press, this echo would move the pointer to (2, 1918).
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger is only a touch
  engine.Step(0.016f);
  const engine::InputState& s = engine.GetInput();
  EXPECT_TRUE(s.PointerDown());
  // 0.5 * 1080 = 540, and 0.25 * 1920 = 480 from the top leaves 1440 from the bottom.
  EXPECT_EQ(s.PointerPosition(), glm::vec2(540, 1440));
  EXPECT_EQ(s.TouchCount(), 2);
  Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  engine.Step(0.016f);
  EXPECT_TRUE(s.PointerHeld()) << "lifting the second finger keeps the first one down";
  Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  engine.Step(0.016f);
  EXPECT_TRUE(s.PointerUp());
}

TEST_F(SdlInputTest, ArrowsAndWindowEvents) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LEFT;
  Feed(key);
  key.key.repeat = 1;
  key.key.keysym.sym = SDLK_RIGHT;  // a held key's repeats are not new presses
  Feed(key);
  engine.Step(0.016f);
  EXPECT_TRUE(engine.GetInput().KeyDown(engine::KeyCode::LeftArrow));
  EXPECT_FALSE(engine.GetInput().KeyDown(engine::KeyCode::RightArrow));

  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(Feed(window), sdl::WindowSignal::FocusLost);
  window.window.event = SDL_WINDOWEVENT_MINIMIZED;
  EXPECT_EQ(Feed(window), sdl::WindowSignal::Hidden);
  window.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  EXPECT_EQ(Feed(window), sdl::WindowSignal::None) << "focus coming back does not resume";
  window.window.event = SDL_WINDOWEVENT_RESTORED;
  EXPECT_EQ(Feed(window), sdl::WindowSignal::Shown);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Feed(quit), sdl::WindowSignal::Quit);
}

}  // namespace
