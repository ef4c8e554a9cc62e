/*
 * Forwards static calls from game code to the current engine and keeps no state of its own. Input
 * and screen facts both come through Input::State, so a current engine must exist before any of
 * them is asked.
 */
#include "engine/input.hpp"

#include "engine/engine.hpp"

namespace engine {

// Looked up afresh on each call, so nothing here holds on to a former engine's input.
InputState& Input::State() {
  return Engine::Current().GetInput();
}
glm::vec2 Input::PointerPosition() {
  return State().PointerPosition();
}
bool Input::PointerDown() {
  return State().PointerDown();
}
bool Input::PointerUp() {
  return State().PointerUp();
}
bool Input::PointerHeld() {
  return State().PointerHeld();
}
bool Input::KeyDown(KeyCode key) {
  return State().KeyDown(key);
}
bool Input::KeyUp(KeyCode key) {
  return State().KeyUp(key);
}
bool Input::KeyHeld(KeyCode key) {
  return State().KeyHeld(key);
}
int Input::TouchCount() {
  return State().TouchCount();
}
const Touch& Input::GetTouch(int index) {
  return State().GetTouch(index);
}

int32_t Screen::Width() {
  return Input::State().ScreenWidth();
}
int32_t Screen::Height() {
  return Input::State().ScreenHeight();
}
ScreenRect Screen::SafeArea() {
  return Input::State().SafeArea();
}

bool Screen::Shown() {
  return Engine::Current().FramesShown();
}

}  // namespace engine
