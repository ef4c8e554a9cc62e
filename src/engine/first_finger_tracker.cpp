/*
 * Merges fingers and the mouse button into one pointer while passing each finger on as a touch of
 * its own. Whichever goes down first holds the pointer until it is released, so presses and
 * releases reach the input state in pairs. When the primary finger lifts, a finger already down
 * does not take over; the next one to go down does.
 */
#include "engine/first_finger_tracker.hpp"

namespace engine {

void FirstFingerTracker::FingerDown(InputState& input, int64_t identifier, glm::vec2 position) {
  input.BeginTouch(FingerId(identifier), position);
  if (!_primaryFinger && !_mouseDown) {
    _primaryFinger = identifier;
    _primaryLast = position;
    input.SetTouchInput(true);
    input.PressPointer(position);
  }
}

void FirstFingerTracker::FingerMove(InputState& input, int64_t identifier, glm::vec2 position) {
  input.MoveTouch(FingerId(identifier), position);
  if (_primaryFinger == identifier) {
    // Kept because a cancel brings no position of its own to release the pointer at.
    _primaryLast = position;
    input.MovePointer(position);
  }
}

void FirstFingerTracker::FingerUp(InputState& input, int64_t identifier, glm::vec2 position) {
  input.EndTouch(FingerId(identifier), position);
  if (_primaryFinger == identifier) {
    _primaryFinger.reset();
    input.ReleasePointer(position);
  }
}

void FirstFingerTracker::FingerCancel(InputState& input, int64_t identifier) {
  input.CancelTouch(FingerId(identifier));
  if (_primaryFinger == identifier) {
    _primaryFinger.reset();
    input.ReleasePointer(_primaryLast);
  }
}

void FirstFingerTracker::MouseDown(InputState& input, glm::vec2 position) {
  if (_primaryFinger || _mouseDown) {
    return;
  }
  _mouseDown = true;
  input.SetTouchInput(false);
  input.PressPointer(position);
}

void FirstFingerTracker::MouseMove(InputState& input, glm::vec2 position) {
  // Moves pass with no button held too, so the pointer follows a hovering mouse.
  if (!_primaryFinger) {
    input.MovePointer(position);
  }
}

void FirstFingerTracker::MouseUp(InputState& input, glm::vec2 position) {
  // A press ignored during a touch must not end that finger's press here.
  if (!_mouseDown) {
    return;
  }
  _mouseDown = false;
  input.ReleasePointer(position);
}

}  // namespace engine
