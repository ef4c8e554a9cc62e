/*
 * Gathers pointer, key and touch events between engine steps and presents them as one frame of
 * input. The first write passes through OpenFrame, which has RollOver retire the previous frame;
 * BeginFrame does so itself when nothing was written, then closes the frame and times the touches.
 * Events that would hide a press, a release or a touch's beginning are parked in the pointer queue
 * or the touch's slot, and RollOver replays them later.
 */
#include "engine/input_state.hpp"

#include <algorithm>

namespace engine {

void InputState::BeginFrame(double realtimeNow) {
  if (!_open) {
    RollOver();
  }
  _open = false;
  for (size_t i = 0; i < _touchCount; ++i) {
    TouchSlot& slot = _touches[i];
    if (!slot.reported) {
      continue;
    }
    // A touch that has just begun has no earlier report, so it gets 0. Begun in the step at 10.0
    // and moved in the step at 10.5, it gets 0.5.
    slot.touch.deltaTime = slot.fresh ? 0.0f : static_cast<float>(realtimeNow - slot.lastReport);
    slot.lastReport = realtimeNow;
    slot.reported = false;
    slot.fresh = false;
  }
}

void InputState::OpenFrame() {
  if (!_open) {
    // Only the first write rolls over; a second rollover would wipe the flags set by earlier
    // writes of the same frame.
    RollOver();
    _open = true;
  }
}

void InputState::RollOver() {
  _pointerDown = false;
  _pointerUp = false;
  _pointerChanged = false;
  _keysDown = 0;
  _keysUp = 0;

  size_t kept = 0;
  for (size_t i = 0; i < _touchCount; ++i) {
    TouchSlot slot = _touches[i];
    if (slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled) {
      continue;
    }
    slot.touch.phase = TouchPhase::Stationary;
    slot.touch.deltaPosition = glm::vec2(0.0f);
    slot.touch.deltaTime = 0.0f;
    if (slot.held) {
      // This comes after the test for ended touches, so a held-back end is shown for one frame and
      // removed by the next rollover.
      slot.held = false;
      slot.reportedFrom = slot.touch.position;
      slot.reported = true;
      slot.touch.phase = slot.heldPhase;
      if (slot.heldPhase != TouchPhase::Canceled) {
        slot.touch.position = slot.heldPosition;
        slot.touch.deltaPosition = slot.heldPosition - slot.reportedFrom;
      }
    }
    _touches[kept++] = slot;
  }
  _touchCount = kept;

  // Held-back pointer events, up to and including one change of up or down; what came after
  // that change waits for the frame after.
  size_t applied = 0;
  // The flags were cleared above, so the loop stops at a change it made itself. With a release and
  // a press waiting, this frame takes the release and the press stays queued.
  while (applied < _pointerQueued && !_pointerChanged) {
    ApplyPointer(_pointerQueue[applied]);
    ++applied;
  }
  std::copy(_pointerQueue.begin() + static_cast<std::ptrdiff_t>(applied),
            _pointerQueue.begin() + static_cast<std::ptrdiff_t>(_pointerQueued),
            _pointerQueue.begin());
  _pointerQueued -= applied;
}

void InputState::WritePointer(PointerEvent event) {
  OpenFrame();
  // The frame of a press or a release shows the pointer where that happened: whatever follows
  // it waits for the next frame.
  const bool mustWait = _pointerQueued > 0 || _pointerChanged;
  if (!mustWait) {
    ApplyPointer(event);
    return;
  }
  // Only the last of a run of moves matters; a fast mouse sends many between two frames.
  if (event.kind == PointerEventKind::Move && _pointerQueued > 0 &&
      _pointerQueue[_pointerQueued - 1].kind == PointerEventKind::Move) {
    // Merging comes before the capacity test, so a full queue that ends in a move still takes the
    // newest position.
    _pointerQueue[_pointerQueued - 1].position = event.position;
  } else if (_pointerQueued < _pointerQueue.size()) {
    _pointerQueue[_pointerQueued++] = event;
  }
  // A full queue means a writer far ahead of the frames; the surplus is dropped.
}

void InputState::ApplyPointer(const PointerEvent& event) {
  _pointerPosition = event.position;
  switch (event.kind) {
    case PointerEventKind::Move:
      break;
    case PointerEventKind::Press:
      // A second press while held moves the pointer but raises no flag, so later events need not
      // wait.
      if (!_pointerHeld) {
        _pointerHeld = true;
        _pointerDown = true;
        _pointerChanged = true;
      }
      break;
    case PointerEventKind::Release:
      if (_pointerHeld) {
        _pointerHeld = false;
        _pointerUp = true;
        _pointerChanged = true;
      }
      break;
  }
}

void InputState::MovePointer(glm::vec2 position) {
  WritePointer({PointerEventKind::Move, position});
}

void InputState::PressPointer(glm::vec2 position) {
  WritePointer({PointerEventKind::Press, position});
}

void InputState::ReleasePointer(glm::vec2 position) {
  WritePointer({PointerEventKind::Release, position});
}

void InputState::PressKey(KeyCode key) {
  OpenFrame();
  // A repeated press of a held key is ignored. Keys are not queued: pressed and released within
  // one frame, a key reads as both down and up.
  if (!Bit(_keysHeld, key)) {
    _keysDown |= Mask(key);
    _keysHeld |= Mask(key);
  }
}

void InputState::ReleaseKey(KeyCode key) {
  OpenFrame();
  if (Bit(_keysHeld, key)) {
    _keysUp |= Mask(key);
    _keysHeld &= ~Mask(key);
  }
}

// The first report of a frame measures its movement from where the touch stood before it.
void InputState::MarkReported(TouchSlot& slot) {
  if (!slot.reported) {
    slot.reportedFrom = slot.touch.position;
    slot.reported = true;
  }
}

bool InputState::HoldBack(TouchSlot& slot, TouchPhase phase, glm::vec2 position) {
  if (!slot.held && !(slot.fresh && slot.touch.phase == TouchPhase::Began)) {
    return false;
  }
  // An end stays an end; a later move of an ended touch changes nothing.
  if (!slot.held || slot.heldPhase == TouchPhase::Moved) {
    // A held move gives way to the next report, while an end or cancel stays: move to 5, end at 8,
    // move to 9 shows an end at 8.
    slot.heldPhase = phase;
    slot.heldPosition = position;
  }
  slot.held = true;
  return true;
}

InputState::TouchSlot* InputState::FindTouch(int32_t fingerId) {
  for (size_t i = 0; i < _touchCount; ++i) {
    if (_touches[i].touch.fingerId == fingerId) {
      return &_touches[i];
    }
  }
  return nullptr;
}

void InputState::BeginTouch(int32_t fingerId, glm::vec2 position) {
  OpenFrame();
  // Looked up after OpenFrame, because a rollover shifts slots within the array and could leave
  // the pointer on another touch.
  TouchSlot* slot = FindTouch(fingerId);
  if (slot == nullptr) {
    if (_touchCount == kMaxTouches) {
      return;
    }
    slot = &_touches[_touchCount++];
    *slot = TouchSlot{};
  }
  slot->touch = Touch{fingerId, TouchPhase::Began, position, glm::vec2(0.0f), 0.0f};
  slot->reportedFrom = position;
  slot->reported = true;
  slot->fresh = true;
  slot->held = false;
}

void InputState::MoveTouch(int32_t fingerId, glm::vec2 position) {
  OpenFrame();
  TouchSlot* slot = FindTouch(fingerId);
  if (slot == nullptr) {
    return;
  }
  if (HoldBack(*slot, TouchPhase::Moved, position)) {
    return;
  }
  // Must run before the position is overwritten, as it saves the starting point. Moves from 0 to 4
  // to 10 in one frame give a delta of 10, not 6.
  MarkReported(*slot);
  slot->touch.phase = TouchPhase::Moved;
  slot->touch.position = position;
  slot->touch.deltaPosition = position - slot->reportedFrom;
}

void InputState::EndTouch(int32_t fingerId, glm::vec2 position) {
  OpenFrame();
  TouchSlot* slot = FindTouch(fingerId);
  if (slot == nullptr || HoldBack(*slot, TouchPhase::Ended, position)) {
    return;
  }
  MarkReported(*slot);
  slot->touch.phase = TouchPhase::Ended;
  slot->touch.position = position;
  slot->touch.deltaPosition = position - slot->reportedFrom;
}

void InputState::CancelTouch(int32_t fingerId) {
  OpenFrame();
  TouchSlot* slot = FindTouch(fingerId);
  if (slot == nullptr || HoldBack(*slot, TouchPhase::Canceled, slot->touch.position)) {
    return;
  }
  MarkReported(*slot);
  slot->touch.phase = TouchPhase::Canceled;
  // A cancel reports no movement, even if the touch moved earlier in this frame.
  slot->touch.deltaPosition = glm::vec2(0.0f);
}

void InputState::SetScreenSize(int32_t width, int32_t height) {
  _screenWidth = std::max(width, 0);
  _screenHeight = std::max(height, 0);
}

void InputState::SetSafeArea(ScreenRect area) {
  _safeArea = area;
  _hasSafeArea = true;
}

ScreenRect InputState::SafeArea() const {
  if (_hasSafeArea) {
    return _safeArea;
  }
  // Built at each call, so the result follows later changes of screen size.
  return ScreenRect{0.0f, 0.0f, static_cast<float>(_screenWidth),
                    static_cast<float>(_screenHeight)};
}

}  // namespace engine
