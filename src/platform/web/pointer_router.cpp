/*
 * Forwards each finger as an engine touch of its own and feeds one primary pointer beside them. A
 * finger or the mouse holds that pointer from its press to its release, and the other is shut out
 * meanwhile, so presses and releases stay paired.
 */
#include "platform/web/pointer_router.hpp"

namespace web {

void PointerRouter::TouchStart(int64_t identifier, glm::vec2 position) {
  _input.BeginTouch(FingerId(identifier), position);
  // A finger already down never inherits the pointer: with 0 and 1 down, lifting 0 leaves 1 a
  // plain touch.
  if (!_primaryFinger && !_mouseDown) {
    _primaryFinger = identifier;
    _primaryLast = position;
    _input.PressPointer(position);
  }
}

void PointerRouter::TouchMove(int64_t identifier, glm::vec2 position) {
  _input.MoveTouch(FingerId(identifier), position);
  if (_primaryFinger == identifier) {
    _primaryLast = position;
    _input.MovePointer(position);
  }
}

void PointerRouter::TouchEnd(int64_t identifier, glm::vec2 position) {
  _input.EndTouch(FingerId(identifier), position);
  if (_primaryFinger == identifier) {
    _primaryFinger.reset();
    _input.ReleasePointer(position);
  }
}

void PointerRouter::TouchCancel(int64_t identifier) {
  _input.CancelTouch(FingerId(identifier));
  if (_primaryFinger == identifier) {
    _primaryFinger.reset();
    // A cancel brings no position, so the last one stored by start or move serves.
    _input.ReleasePointer(_primaryLast);
  }
}

void PointerRouter::MouseDown(glm::vec2 position) {
  if (_primaryFinger || _mouseDown) {
    return;
  }
  _mouseDown = true;
  _input.PressPointer(position);
}

void PointerRouter::MouseMove(glm::vec2 position) {
  if (!_primaryFinger) {
    _input.MovePointer(position);
  }
}

void PointerRouter::MouseUp(glm::vec2 position) {
  if (!_mouseDown) {
    return;
  }
  _mouseDown = false;
  _input.ReleasePointer(position);
}

}  // namespace web
