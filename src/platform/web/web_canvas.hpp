#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/input_state.hpp"

namespace web {

// The page's canvas with a WebGL 2 context (OpenGL ES 3.0 for the shared renderer). Its
// drawing buffer follows the canvas's size on the page times the device's pixel ratio, so the
// picture is sharp on a phone and follows rotation and resizing.
class WebCanvas {
 public:
  // selector: the canvas element ("#canvas"). Nothing and a reason without WebGL 2.
  static std::unique_ptr<WebCanvas> Create(const std::string& selector, std::string& error);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Matches the drawing buffer to the page; true when its size or its safe area changed.
  bool FollowPage();
  // Drawing-buffer pixels.
  glm::ivec2 Size() const { return _size; }
  // Drawing-buffer pixels per page unit across.
  float PixelRatio() const {
    return _cssSize.x > 0.0 ? static_cast<float>(_size.x / _cssSize.x) : 1.0f;
  }
  // A point of the viewport in page units (CSS pixels from its top left, as events give them)
  // as drawing-buffer pixels from the canvas's bottom left.
  glm::vec2 ToPixels(double clientX, double clientY) const;
  const std::string& Selector() const { return _selector; }
  // The part of the canvas clear of the screen's cut-outs and rounded corners (the page's
  // safe-area insets) in drawing-buffer pixels, or nothing when it has no insets.
  std::optional<engine::ScreenRect> SafeArea() const;

 private:
  WebCanvas() = default;
  std::string _selector;
  int _context = 0;
  glm::ivec2 _size{0};
  glm::dvec2 _cssSize{0.0};
  glm::dvec2 _cssOrigin{0.0};  // the canvas's top left in the viewport
  glm::dvec4 _cssInsets{0.0};  // top, right, bottom, left
};

}  // namespace web
