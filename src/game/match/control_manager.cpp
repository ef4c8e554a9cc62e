/*
 * Turns pointer and arrow-key input into the static swipe, touch and move events. Each frame
 * UpdateThis settles whether input is on, judges swipes and keys, then compares the pointer with
 * _cacheVector to raise moves, releases and presses. The order matters: MouseSwipe stores the
 * pointer position on a press or release, so that frame isn't also reported as a move.
 * firstPressPos holds the start of a swipe and _isTouch whether a press is open; a press carried
 * over from before input went on sets both.
 */
#include "game/match/control_manager.hpp"

#include <glm/geometric.hpp>

#include "engine/input.hpp"
#include "game/core/safety_action.hpp"
#include "game/core/update_manager.hpp"
#include "uikit/pointer_router.hpp"

namespace {
constexpr float kEpsilon = 0.00001f;

bool IsZero(glm::vec2 v) {
  return glm::dot(v, v) < kEpsilon * kEpsilon;
}

glm::vec2 Normalized(glm::vec2 v) {
  const float length = glm::length(v);
  return length > kEpsilon ? v / length : glm::vec2(0.0f);
}

bool WithinCone(float crossComponent) {
  return -0.5f < crossComponent && crossComponent < 0.5f;
}

// The swipe distances were set for a phone screen 1080 pixels wide; a swipe across the same
// share of a narrower or wider screen counts the same.
constexpr float kReferenceScreenWidth = 1080.0f;

float ScreenScale() {
  const int32_t width = engine::Screen::Width();
  // A 540-pixel screen gives 0.5, so a swipe needs 60 pixels there instead of 120.
  return width > 0 ? static_cast<float>(width) / kReferenceScreenWidth : 1.0f;
}
}  // namespace

void ControlManager::Start() {
  _cacheVector = glm::vec2(0.0f);
  _subscriptions.Add<&ControlManager::UpdateThis>(UpdateManager::UpdateThis, this);
}

void ControlManager::OnDestroy() {
  // The events are static and outlive this object, so subscribers left here would be called by the
  // next instance.
  IsSwipe.Clear();
  IsTouch.Clear();
  IsMove.Clear();
  MonoSingleton::OnDestroy();
}

void ControlManager::UpdateThis() {
  if (!Enable) {
    // No swipe runs while input is off; a press held into the time it goes on may begin one.
    firstPressPos = glm::vec2(0.0f);
    _wasEnabled = false;
    TrackHeldPress();
    return;
  }
  if (!_wasEnabled) {
    _wasEnabled = true;
    AdoptHeldPress();
  }
  MouseSwipe();
  KeyControl();

  const glm::vec2 position = engine::Input::PointerPosition();
  bool checkRelease = true;
  if (position.x != _cacheVector.x || position.y != _cacheVector.y) {
    _cacheVector = position;
    if (!_isTouch) {
      checkRelease = false;
    } else {
      EventMoveScreen(_cacheVector);
    }
  }
  if (checkRelease && _isTouch) {
    if (engine::Input::PointerUp()) {
      _isTouch = false;
      EventTapToScreen(_cacheVector);
    }
    if (_isTouch) {
      // While a press is open, a further PointerDown raises nothing.
      return;
    }
  }
  if (engine::Input::PointerDown()) {
    _isTouch = true;
    EventTapToScreen(_cacheVector);
  }
}

void ControlManager::TrackHeldPress() {
  if (engine::Input::PointerDown()) {
    const glm::vec2 position = engine::Input::PointerPosition();
    // A press on a control is the control's.
    const bool onControl = uikit::PointerRouter::Current().ReceiverAt(position) != nullptr;
    _heldPress = onControl ? std::nullopt : std::optional<glm::vec2>(position);
  } else if (!engine::Input::PointerHeld()) {
    // Released while input was off, so it no longer counts; while it is held, the start point
    // stays as it was.
    _heldPress.reset();
  }
}

void ControlManager::AdoptHeldPress() {
  const std::optional<glm::vec2> held = std::exchange(_heldPress, std::nullopt);
  // A press made in this very frame is left to MouseSwipe. PointerUp is accepted as well as held,
  // so a swipe released in the frame input goes on is still judged by MouseSwipe right after this.
  if (!held || engine::Input::PointerDown() ||
      !(engine::Input::PointerHeld() || engine::Input::PointerUp())) {
    return;
  }
  firstPressPos = *held;
  // No press event is raised for it; subscribers get only its moves and its release.
  _isTouch = true;
  _lastSwipe = ControlAction::tap;
}

// A pointer swipe is judged once, at release, by the whole way from press to release.
void ControlManager::MouseSwipe() {
  if (engine::Input::PointerDown()) {
    _cacheVector = engine::Input::PointerPosition();
    firstPressPos = _cacheVector;
  } else if (engine::Input::PointerUp()) {
    _cacheVector = engine::Input::PointerPosition();
    secondPressPos = _cacheVector;
    // A zero speed can't pass the speed tests, so distance alone decides.
    SwipeCheck(glm::vec2(0.0f));
    _lastSwipe = ControlAction::tap;
  }
}

void ControlManager::KeyControl() {
  using engine::KeyCode;
  if (engine::Input::KeyDown(KeyCode::UpArrow)) {
    EventSwipeOnScreen(ControlAction::upSwipe);
  } else if (engine::Input::KeyDown(KeyCode::DownArrow)) {
    EventSwipeOnScreen(ControlAction::downSwipe);
  } else if (engine::Input::KeyDown(KeyCode::LeftArrow)) {
    EventSwipeOnScreen(ControlAction::leftSwipe);
  } else if (engine::Input::KeyDown(KeyCode::RightArrow)) {
    EventSwipeOnScreen(ControlAction::rightSwipe);
  }
  // Cleared each frame, so pressing the same arrow again raises another swipe.
  _lastSwipe = ControlAction::tap;
}

void ControlManager::TouchSwipe() {
  if (engine::Input::TouchCount() == 0) {
    return;
  }
  const engine::Touch& touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      _cacheVector = engine::Input::PointerPosition();
      firstPressPos = _cacheVector;
      break;
    case engine::TouchPhase::Moved:
      // A report without elapsed time carries no speed.
      _delta = touch.deltaTime > 0.0f ? touch.deltaPosition / touch.deltaTime : glm::vec2(0.0f);
      _cacheVector = touch.position;
      secondPressPos = _cacheVector;
      // Judged at each move report, so a quick flick can count before the full distance is
      // covered: at full scale 10 pixels in 0.02 s is 500 pixels per second, above the 450 needed.
      SwipeCheck(_delta);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      _lastSwipe = ControlAction::tap;
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

void ControlManager::SwipeCheck(glm::vec2 delta) {
  if (IsZero(firstPressPos)) {
    return;
  }
  currentSwipe = secondPressPos - firstPressPos;
  _normalSwipe = Normalized(currentSwipe);

  const float scale = ScreenScale();
  const float distance = SensetiveSwipe * scale;
  const float speed = SensetiveSwipeDelta * scale;
  // Within 30 degrees of an axis the cross component of the unit vector stays below 0.5.
  ControlAction action;
  // At full scale a way of (60, 200) has length about 209 and cross part 0.29, so it is an up
  // swipe; (150, 150) gives 0.71 on both axes and is none.
  if ((currentSwipe.y > distance || delta.y > speed) && WithinCone(_normalSwipe.x)) {
    action = ControlAction::upSwipe;
  } else if ((currentSwipe.y < -distance || delta.y < -speed) && WithinCone(_normalSwipe.x)) {
    action = ControlAction::downSwipe;
  } else if ((currentSwipe.x < -distance || delta.x < -speed) && WithinCone(_normalSwipe.y)) {
    action = ControlAction::leftSwipe;
  } else if ((currentSwipe.x > distance || delta.x > speed) && WithinCone(_normalSwipe.y)) {
    action = ControlAction::rightSwipe;
  } else {
    return;
  }
  // A further swipe is measured from here.
  _cacheVector = engine::Input::PointerPosition();
  firstPressPos = _cacheVector;
  EventSwipeOnScreen(action);
}

void ControlManager::EventSwipeOnScreen(ControlAction action) {
  // Checked again since a subscriber may have switched input off earlier in the same frame.
  if (!Enable) {
    return;
  }
  // Keeps one direction from repeating while a touch goes on moving, until _lastSwipe changes or
  // is reset to tap.
  if (action != _lastSwipe) {
    SafetyAction::SafeInvoke(IsSwipe, action);
  }
  _lastSwipe = action;
}

void ControlManager::EventTapToScreen(glm::vec2 position) {
  if (Enable) {
    SafetyAction::SafeInvoke(IsTouch, position, _isTouch);
  }
}

void ControlManager::EventMoveScreen(glm::vec2 position) {
  if (Enable) {
    SafetyAction::SafeInvoke(IsMove, position);
  }
}

// Restarts the measurement: way covered before this call no longer counts toward a swipe.
void ControlManager::ReloadFirstPressPos() {
  _cacheVector = engine::Input::PointerPosition();
  firstPressPos = _cacheVector;
}

void ControlManager::ResetControl() {
  ReloadFirstPressPos();
}
