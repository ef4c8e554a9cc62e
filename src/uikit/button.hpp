#pragma once

#include <functional>
#include <vector>

#include "uikit/pointer_handler.hpp"

namespace uikit {

// A control whose click (press and release on it) calls its bindings, in the order they were
// made. It reacts only while it and every canvas group above it are interactable.
class Button : public PointerHandler {
 public:
  using PointerHandler::PointerHandler;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  void AddBinding(std::function<void()> binding) { _bindings.push_back(std::move(binding)); }
  // Calls the bindings, as a click does.
  void Click();
  bool IsPressed() const { return _pressed; }

  bool AcceptsPointer(bool groupInteractable) const override {
    return _interactable && groupInteractable && IsActiveAndEnabled();
  }
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  std::vector<std::function<void()>> _bindings;
  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace uikit
