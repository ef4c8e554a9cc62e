#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

enum class KeyCode : uint8_t {
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Return,
  Escape,
  Count
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int32_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // movement since the previous report
  float deltaTime = 0.0f;         // seconds since the previous report
};

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool operator==(const ScreenRect&) const = default;
};

// What the player does with the device, as the game sees it during one frame. Positions are
// pixels with the origin at the bottom left.
//
// Frames: backends (and tests) write the events of a frame between two calls of Engine::Step.
// The first write after a step, or the next step if nothing was written, drops the previous
// frame's "this frame" flags and turns its touches stationary (ended ones go). So a writer never
// clears anything by hand, and a frame without events reads as one where nothing happened.
//
// The primary pointer changes between up and down at most once per frame, and the frame of a
// press or a release shows the pointer where that happened: what is written after it (moves, a
// quick release) is held back to the next frame. Per-frame readers then see the press and the
// release each in a frame of its own, and a swipe's whole way from press to release. A touch
// likewise shows its beginning for a frame before its moves and its end.
class InputState {
 public:
  static constexpr size_t kMaxTouches = 10;
  static constexpr int32_t kDefaultScreenWidth = 1080;
  static constexpr int32_t kDefaultScreenHeight = 1920;

  InputState() = default;

  // Called by the engine at the start of each step, with the frame's real time.
  void BeginFrame(double realtimeNow);

  // Writing, between steps.
  void MovePointer(glm::vec2 position);
  void PressPointer(glm::vec2 position);
  void ReleasePointer(glm::vec2 position);
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // A touch beyond kMaxTouches is not tracked; reports of an unknown finger change nothing.
  void BeginTouch(int32_t fingerId, glm::vec2 position);
  void MoveTouch(int32_t fingerId, glm::vec2 position);
  void EndTouch(int32_t fingerId, glm::vec2 position);
  void CancelTouch(int32_t fingerId);
  void SetScreenSize(int32_t width, int32_t height);
  void SetSafeArea(ScreenRect area);
  // The safe area follows the full screen again.
  void ResetSafeArea() { _hasSafeArea = false; }
  // Whether the player's pointer is a finger (a touch screen) rather than a mouse: the backend
  // says so from the device, then from the last press.
  void SetTouchInput(bool touch) { _touchInput = touch; }

  // Reading, during a step.
  glm::vec2 PointerPosition() const { return _pointerPosition; }
  bool PointerDown() const { return _pointerDown; }  // pressed this frame
  bool PointerUp() const { return _pointerUp; }      // released this frame
  bool PointerHeld() const { return _pointerHeld; }
  bool KeyDown(KeyCode key) const { return Bit(_keysDown, key); }
  bool KeyUp(KeyCode key) const { return Bit(_keysUp, key); }
  bool KeyHeld(KeyCode key) const { return Bit(_keysHeld, key); }
  int TouchCount() const { return static_cast<int>(_touchCount); }
  const Touch& GetTouch(int index) const { return _touches[static_cast<size_t>(index)].touch; }
  int32_t ScreenWidth() const { return _screenWidth; }
  int32_t ScreenHeight() const { return _screenHeight; }
  ScreenRect SafeArea() const;
  bool TouchInput() const { return _touchInput; }

 private:
  enum class PointerEventKind : uint8_t { Move, Press, Release };
  struct PointerEvent {
    PointerEventKind kind;
    glm::vec2 position;
  };
  struct TouchSlot {
    Touch touch;
    glm::vec2 reportedFrom{0.0f};  // position at the previous report
    double lastReport = 0.0;
    bool reported = false;  // written for the coming frame
    bool fresh = false;     // began in the coming frame: no report before it
    // A move or an end written in the frame the touch began, shown in the next frame.
    bool held = false;
    TouchPhase heldPhase = TouchPhase::Moved;
    glm::vec2 heldPosition{0.0f};
  };
  using KeyBits = uint32_t;
  static_assert(static_cast<size_t>(KeyCode::Count) <= 32);

  static bool Bit(KeyBits bits, KeyCode key) { return (bits >> static_cast<int>(key)) & 1u; }
  static KeyBits Mask(KeyCode key) { return KeyBits{1} << static_cast<int>(key); }

  // Before the first write of a frame: the previous frame's flags go.
  void OpenFrame();
  void RollOver();
  void WritePointer(PointerEvent event);
  void ApplyPointer(const PointerEvent& event);
  TouchSlot* FindTouch(int32_t fingerId);
  static void MarkReported(TouchSlot& slot);
  // A report in the frame the touch began waits; true when it was held back.
  static bool HoldBack(TouchSlot& slot, TouchPhase phase, glm::vec2 position);

  bool _open = false;  // something was written for the coming frame

  glm::vec2 _pointerPosition{0.0f};
  bool _pointerDown = false;
  bool _pointerUp = false;
  bool _pointerHeld = false;
  bool _pointerChanged = false;  // pressed or released in the frame being written
  std::array<PointerEvent, 16> _pointerQueue{};
  size_t _pointerQueued = 0;

  KeyBits _keysDown = 0;
  KeyBits _keysUp = 0;
  KeyBits _keysHeld = 0;

  std::array<TouchSlot, kMaxTouches> _touches{};
  size_t _touchCount = 0;

  int32_t _screenWidth = kDefaultScreenWidth;
  int32_t _screenHeight = kDefaultScreenHeight;
  ScreenRect _safeArea;
  bool _hasSafeArea = false;
  bool _touchInput = false;
};

}  // namespace engine
