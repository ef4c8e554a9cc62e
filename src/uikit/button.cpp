#include "uikit/button.hpp"

namespace uikit {

void Button::Click() {
  // By index: a binding may add another, which then runs on the next click.
  const size_t count = _bindings.size();
  for (size_t i = 0; i < count && IsAlive(); ++i) {
    _bindings[i]();
  }
}

void Button::OnPointerDown(const PointerEventData& /*data*/) {
  _pressed = true;
}

void Button::OnPointerUp(const PointerEventData& /*data*/) {
  _pressed = false;
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
  Click();
}

}  // namespace uikit
