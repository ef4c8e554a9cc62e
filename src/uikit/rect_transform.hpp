#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"

namespace uikit {

// The rectangle of a UI element inside its parent's rectangle, in canvas units (y up).
//
// The anchors are fractions of the parent's rectangle; the element's lower-left corner sits at
// the lower-left anchor plus OffsetMin, its upper-right corner at the upper-right anchor plus
// OffsetMax. The transform's local position then moves the element, and its local scale scales
// it (and its children) about the pivot, a fraction of the element's own rectangle.
class RectTransform : public engine::Component {
 public:
  using Component::Component;

  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(glm::vec2 value) { _anchorMin = value; }
  void SetAnchorMax(glm::vec2 value) { _anchorMax = value; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  glm::vec2 Pivot() const { return _pivot; }
  void SetPivot(glm::vec2 value) { _pivot = value; }
  glm::vec2 OffsetMin() const { return _offsetMin; }
  glm::vec2 OffsetMax() const { return _offsetMax; }
  void SetOffsetMin(glm::vec2 value) { _offsetMin = value; }
  void SetOffsetMax(glm::vec2 value) { _offsetMax = value; }
  // Keeps the pivot's place relative to the anchors and sets the size beyond their span.
  void SetSizeDelta(glm::vec2 size);

  // One anchor point of the parent, a size, and the pivot placed at the anchor: the common case.
  void Place(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size);
  // Stretched over the parent, inset by the given margins.
  void Stretch(glm::vec2 insetMin = glm::vec2(0.0f), glm::vec2 insetMax = glm::vec2(0.0f));

  // Filled by the last layout pass of the element's canvas: the rectangle in screen pixels
  // (origin bottom left) and the pixels per canvas unit along each axis.
  glm::vec2 ScreenMin() const { return _screenMin; }
  glm::vec2 ScreenMax() const { return _screenMax; }
  glm::vec2 ScreenScale() const { return _screenScale; }
  glm::vec2 ScreenCenter() const { return (_screenMin + _screenMax) * 0.5f; }
  void SetScreenRect(glm::vec2 min, glm::vec2 max, glm::vec2 scale) {
    _screenMin = min;
    _screenMax = max;
    _screenScale = scale;
  }

 protected:
  Component* CloneInto(engine::GameObject& target) const override;

 private:
  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _offsetMin{-50.0f};
  glm::vec2 _offsetMax{50.0f};
  glm::vec2 _screenMin{0.0f};
  glm::vec2 _screenMax{0.0f};
  glm::vec2 _screenScale{1.0f};
};

}  // namespace uikit
