/*
 * Sets anchors, pivot and offsets together for common placements, and copies them to clones
 * without the screen rectangle.
 */
#include "uikit/rect_transform.hpp"

#include "engine/game_object.hpp"

namespace uikit {

void RectTransform::SetSizeDelta(glm::vec2 size) {
  // Size (200, 100) with pivot (0, 0.5) gives offsets (0, -50) and (200, 50).
  _offsetMin = -size * _pivot;
  _offsetMax = size * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size) {
  _anchorMin = _anchorMax = anchor;
  _pivot = pivot;
  // Comes after the pivot is stored, since the offsets are derived from it.
  SetSizeDelta(size);
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
  _anchorMin = glm::vec2(0.0f);
  _anchorMax = glm::vec2(1.0f);
  _offsetMin = insetMin;
  _offsetMax = -insetMax;
}

engine::Component* RectTransform::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<RectTransform>();
  clone->_anchorMin = _anchorMin;
  clone->_anchorMax = _anchorMax;
  clone->_pivot = _pivot;
  clone->_offsetMin = _offsetMin;
  clone->_offsetMax = _offsetMax;
  return clone;
}

}  // namespace uikit
