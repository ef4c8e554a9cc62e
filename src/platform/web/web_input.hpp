#pragma once

#include <functional>

#include "engine/first_finger_tracker.hpp"
#include "engine/input_state.hpp"
#include "platform/web/web_canvas.hpp"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace web {

// The page's input events into the engine's input state, between animation frames: touches
// and the mouse on the canvas (the first finger or the left button as the primary pointer,
// engine::FirstFingerTracker), keys anywhere on the page. A touch handled here is not also
// scrolled, zoomed or turned into mouse events by the browser.
class WebInput {
 public:
  // Whether a press or a key is taken by something before the game (the pause): then it does
  // not reach the input state.
  using PressFilter = std::function<bool()>;
  using KeyFilter = std::function<bool(engine::KeyCode)>;

  WebInput(engine::InputState& input, const WebCanvas& canvas);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  void SetFilters(PressFilter press, KeyFilter key);

 private:
  static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

  engine::InputState& _input;
  const WebCanvas& _canvas;
  engine::FirstFingerTracker _pointer;
  PressFilter _pressFilter;
  KeyFilter _keyFilter;
};

}  // namespace web
