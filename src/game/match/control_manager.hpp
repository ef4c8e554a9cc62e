#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/event.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/match/control_action.hpp"

// Reads the primary pointer and the arrow keys once per frame while enabled, and publishes
// swipes, presses and moves. Positions are screen pixels, origin at the bottom left.
//
// A press that went down while input was off, not on a control of the interface, and is still
// held when input goes on counts from where it went down: a swipe begun while the case slides
// into the scanner is judged at its release like any other.
class ControlManager : public MonoSingleton<ControlManager> {
 public:
  using MonoSingleton::MonoSingleton;

  // Least displacement along an axis, in pixels of a screen 1080 pixels wide (scaled to the
  // screen's width where it is read), that counts as a swipe.
  static constexpr float SensetiveSwipe = 120.0f;
  // Least speed along an axis, in pixels per second, that counts as a swipe (touch step only;
  // scaled like SensetiveSwipe).
  static constexpr float SensetiveSwipeDelta = 450.0f;

  // Static as the design has them; thread_local so engines on other threads never meet them.
  static inline thread_local engine::Event<ControlAction> IsSwipe;
  static inline thread_local engine::Event<glm::vec2, bool> IsTouch;
  static inline thread_local engine::Event<glm::vec2> IsMove;

  // Master switch: nothing is read or raised while it is false.
  bool Enable = false;
  // Where the current swipe began; (0, 0) means none has begun.
  glm::vec2 firstPressPos{0.0f};
  glm::vec2 secondPressPos{0.0f};
  glm::vec2 currentSwipe{0.0f};

  void UpdateThis();
  void MouseSwipe();
  void KeyControl();
  // For raw touches; the per-frame step does not call it.
  void TouchSwipe();
  void SwipeCheck(glm::vec2 delta);
  void EventSwipeOnScreen(ControlAction action);
  void EventTapToScreen(glm::vec2 position);
  void EventMoveScreen(glm::vec2 position);
  void ReloadFirstPressPos();
  void ResetControl();
  // A press held from before the level started never counts when input goes on.
  void ForgetHeldPress() { _heldPress.reset(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void TrackHeldPress();
  void AdoptHeldPress();

  ControlAction _lastSwipe = ControlAction::tap;
  bool _isTouch = false;
  glm::vec2 _cacheVector{0.0f};
  glm::vec2 _delta{0.0f};
  glm::vec2 _normalSwipe{0.0f};
  // Where the press held while input was off went down, if it may count.
  std::optional<glm::vec2> _heldPress;
  bool _wasEnabled = false;
};
