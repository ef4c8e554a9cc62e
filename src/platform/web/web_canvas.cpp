/*
 * Creates the WebGL 2 context on a canvas element, keeps its drawing buffer matched to the page,
 * and converts page coordinates into buffer pixels. FollowPage measures the element and stores
 * size, origin and insets; ToPixels and SafeArea work from those stored values, so they are as
 * fresh as its last call.
 */
#include "platform/web/web_canvas.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

// The element's top left in the viewport, written to two doubles.
EM_JS(void, beltscan_element_origin, (const char* selector, double* out), {
  const element = document.querySelector(UTF8ToString(selector));
  const rect = element ? element.getBoundingClientRect() : {left : 0, top : 0};
  HEAPF64[out >> 3] = rect.left;
  HEAPF64[(out >> 3) + 1] = rect.top;
});

// The page's safe-area insets (env(safe-area-inset-*), as the probe element's padding holds
// them) in CSS pixels: top, right, bottom, left.
EM_JS(void, beltscan_safe_area_insets, (double* out), {
  const probe = document.getElementById("safe-area");
  const style = probe ? getComputedStyle(probe) : null;
  const sides = [ "paddingTop", "paddingRight", "paddingBottom", "paddingLeft" ];
  for (let i = 0; i < 4; ++i) {
    // Computed padding is text such as "12px", which parseFloat reads as 12; text without a
    // leading number gives NaN, stored as 0.
    const value = style ? parseFloat(style[sides[i]]) : 0;
    // out is a byte address while HEAPF64 counts 8-byte doubles, hence the shift: address 64 is
    // index 8.
    HEAPF64[(out >> 3) + i] = isFinite(value) ? value : 0;
  }
});

namespace web {

std::unique_ptr<WebCanvas> WebCanvas::Create(const std::string& selector, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  // The scene draws into a picture of its own, with its depth; the canvas needs none.
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  // The renderer draws into a picture of its own and copies it to the canvas.
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  // The renderer needs WebGL 2 alone; asking for every extension costs the first frame time.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector.c_str(), &attributes);
  // Valid handles are positive; zero or a negative value is the error code put in the message.
  if (context <= 0) {
    error = "this browser cannot draw WebGL 2 on " + selector + " (error " +
            std::to_string(static_cast<long>(context)) + ")";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  canvas->_selector = selector;
  canvas->_context = static_cast<int>(context);
  // Gives the canvas a real size before anyone reads it; until then it is 0 by 0.
  canvas->FollowPage();
  return canvas;
}

WebCanvas::~WebCanvas() {
  if (_context > 0) {
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
  }
}

bool WebCanvas::FollowPage() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  // 360.4 CSS pixels at a ratio of 3 give 1081.2, rounded to 1081. The minimum of 1 keeps a
  // collapsed element from asking for an empty buffer.
  const glm::ivec2 size(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                        std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
  _cssSize = glm::dvec2(cssWidth, cssHeight);
  double origin[2] = {0.0, 0.0};
  beltscan_element_origin(_selector.c_str(), origin);
  // Stored before the early return below, because the canvas can move within the page without
  // changing size, and ToPixels needs the new origin.
  _cssOrigin = glm::dvec2(origin[0], origin[1]);
  double insets[4] = {0.0, 0.0, 0.0, 0.0};
  beltscan_safe_area_insets(insets);
  const glm::dvec4 cssInsets(insets[0], insets[1], insets[2], insets[3]);
  if (size == _size && cssInsets == _cssInsets) {
    return false;
  }
  _cssInsets = cssInsets;
  _size = size;
  // Setting a canvas's size clears its picture even when the value is the same, so unchanged calls
  // return before this.
  emscripten_set_canvas_element_size(_selector.c_str(), size.x, size.y);
  return true;
}

// Flips y as well as scaling: with the origin at y 100, 400 CSS pixels of height and an 800 pixel
// buffer, clientY 150 becomes 800 - 50 * 2 = 700. Points outside the canvas are not clamped.
glm::vec2 WebCanvas::ToPixels(double clientX, double clientY) const {
  const double cssX = clientX - _cssOrigin.x;
  const double cssY = clientY - _cssOrigin.y;
  const glm::dvec2 scale(_cssSize.x > 0.0 ? _size.x / _cssSize.x : 1.0,
                         _cssSize.y > 0.0 ? _size.y / _cssSize.y : 1.0);
  return glm::vec2(static_cast<float>(cssX * scale.x),
                   static_cast<float>(_size.y - cssY * scale.y));
}

std::optional<engine::ScreenRect> WebCanvas::SafeArea() const {
  if (_cssInsets == glm::dvec4(0.0)) {
    return std::nullopt;
  }
  const glm::dvec2 scale(_cssSize.x > 0.0 ? _size.x / _cssSize.x : 1.0,
                         _cssSize.y > 0.0 ? _size.y / _cssSize.y : 1.0);
  const double top = _cssInsets.x * scale.y;
  const double right = _cssInsets.y * scale.x;
  const double bottom = _cssInsets.z * scale.y;
  const double left = _cssInsets.w * scale.x;
  // The origin is at the bottom left, so the left and bottom insets become the offset. For a
  // height of 2340 at scale 3, insets of 40 on top and 20 below give y 60 and height 2340 - 120 -
  // 60 = 2160.
  engine::ScreenRect area;
  area.x = static_cast<float>(left);
  area.y = static_cast<float>(bottom);
  area.width = static_cast<float>(std::max(1.0, _size.x - left - right));
  area.height = static_cast<float>(std::max(1.0, _size.y - top - bottom));
  return area;
}

}  // namespace web
