/*
 * Registers browser callbacks for touch, mouse and keys and passes what they report to the
 * engine's input state. Positions go through the canvas's conversion and then the finger tracker,
 * while keys are translated by name and go to the input state directly. New presses are first
 * offered to the optional filters, which can swallow them; moves and releases are not. A
 * callback's return value tells the browser whether to suppress its own default action.
 */
#include "platform/web/web_input.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string_view>

// A phone or a tablet: the page's main pointer is a finger.
EM_JS(int, beltscan_coarse_pointer, (),
      { return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });

namespace web {
namespace {

// Matches the browser's key names, not physical key positions. "Spacebar" and "Esc" are the names
// older browsers use for the same keys.
std::optional<engine::KeyCode> KeyOf(std::string_view key) {
  if (key == "ArrowLeft") {
    return engine::KeyCode::LeftArrow;
  }
  if (key == "ArrowRight") {
    return engine::KeyCode::RightArrow;
  }
  if (key == "ArrowUp") {
    return engine::KeyCode::UpArrow;
  }
  if (key == "ArrowDown") {
    return engine::KeyCode::DownArrow;
  }
  if (key == " " || key == "Spacebar") {
    return engine::KeyCode::Space;
  }
  if (key == "Enter") {
    return engine::KeyCode::Return;
  }
  if (key == "Escape" || key == "Esc") {
    return engine::KeyCode::Escape;
  }
  return std::nullopt;
}

}  // namespace

WebInput::WebInput(engine::InputState& input, const WebCanvas& canvas)
    : _input(input), _canvas(canvas) {
  // Until the first press says otherwise.
  _input.SetTouchInput(beltscan_coarse_pointer() != 0);
  // Registration hands the browser a raw pointer to this object, so it must stay at one address
  // until the destructor has removed the callbacks.
  const char* target = _canvas.Selector().c_str();
  emscripten_set_touchstart_callback(target, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_touchmove_callback(target, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_touchend_callback(target, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_touchcancel_callback(target, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_mousedown_callback(target, this, EM_TRUE, &WebInput::OnMouse);
  // Moves and the release are heard on the whole page, so a drag that leaves the canvas ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                    &WebInput::OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                  &WebInput::OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::OnKey);
}

// A null callback removes the listener, so no later event can reach a destroyed object. The
// targets must match those of the constructor, and the canvas must still exist because its
// selector is read here.
WebInput::~WebInput() {
  const char* target = _canvas.Selector().c_str();
  emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

// Either filter may be empty; the handlers test for that before calling, and then nothing is
// swallowed.
void WebInput::SetFilters(PressFilter press, KeyFilter key) {
  _pressFilter = std::move(press);
  _keyFilter = std::move(key);
}

int WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& in = *static_cast<WebInput*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    // The list also holds fingers that are down but did not cause this event; handling those would
    // repeat their start or end them early.
    if (!t.isChanged) {
      continue;
    }
    const glm::vec2 p =
        in._canvas.ToPixels(static_cast<double>(t.clientX), static_cast<double>(t.clientY));
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        // The filter is asked once for each new finger. The break leaves only the switch, so the
        // remaining fingers are still looked at.
        if (in._pressFilter && in._pressFilter()) {
          break;
        }
        in._pointer.FingerDown(in._input, t.identifier, p);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        in._pointer.FingerMove(in._input, t.identifier, p);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        in._pointer.FingerUp(in._input, t.identifier, p);
        break;
      // Touch cancel is the one other type registered with this handler; the tracker gets no
      // position for it.
      default:
        in._pointer.FingerCancel(in._input, t.identifier);
        break;
    }
  }
  // Handled: no scrolling, zooming, pull-to-refresh or mouse events made from the touch.
  return EM_TRUE;
}

int WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& in = *static_cast<WebInput*>(self);
  const glm::vec2 p =
      in._canvas.ToPixels(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      // Other buttons are left to the browser, for example the right one for its context menu.
      if (event->button != 0) {
        return EM_FALSE;
      }
      // A press taken by the filter still returns EM_TRUE, so the browser does not act on it
      // either.
      if (!(in._pressFilter && in._pressFilter())) {
        in._pointer.MouseDown(in._input, p);
      }
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (event->button == 0) {
        in._pointer.MouseUp(in._input, p);
      }
      // Releases and moves are heard on the whole document, so the browser's default is kept for
      // the rest of the page.
      return EM_FALSE;
    default:
      in._pointer.MouseMove(in._input, p);
      return EM_FALSE;
  }
}

int WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto& in = *static_cast<WebInput*>(self);
  const auto key = KeyOf(event->key);
  if (!key) {
    // Not the game's: the browser keeps its own keys (reload, tab switch, zoom).
    return EM_FALSE;
  }
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    // Holding a key sends repeated keydowns; only the first counts as a press, and the filter does
    // not see the repeats. They still return EM_TRUE below, so a held arrow does not scroll.
    if (!event->repeat && !(in._keyFilter && in._keyFilter(*key))) {
      in._input.PressKey(*key);
    }
  } else {
    // Releases skip the filter, so a key pressed before the filter began taking keys does not stay
    // held.
    in._input.ReleaseKey(*key);
  }
  // The arrows and Space would scroll the page.
  return EM_TRUE;
}

}  // namespace web
