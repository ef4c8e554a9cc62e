#pragma once

#include "engine/component.hpp"

namespace uikit {

// Opacity and input flags of a UI element and everything under it. Nested groups multiply
// their opacity; a false flag anywhere above an element holds for it.
class CanvasGroup : public engine::Component {
 public:
  using Component::Component;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
  // Buttons under it react to presses.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  // Its pictures and labels catch presses (and so hide what lies below them).
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace uikit
