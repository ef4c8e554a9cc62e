#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"

namespace uikit {

// What a receiver learns of a press: where, in screen pixels (origin bottom left).
struct PointerEventData {
  glm::vec2 position{0.0f};
};

// A component that receives presses on the pictures and labels of its element and of the
// elements under it. Presses go to the topmost such picture or label; from there, to the
// nearest receiver above it that accepts them.
class PointerHandler : public engine::Component {
 public:
  using Component::Component;

  // groupInteractable: whether the canvas groups above the pressed picture let it react.
  virtual bool AcceptsPointer(bool /*groupInteractable*/) const { return true; }
  virtual void OnPointerDown(const PointerEventData& /*data*/) {}
  virtual void OnPointerUp(const PointerEventData& /*data*/) {}
  // A release over the receiver that took the press.
  virtual void OnPointerClick(const PointerEventData& /*data*/) {}
};

}  // namespace uikit
