#include "uikit/slider.hpp"

#include <algorithm>

namespace uikit {

void Slider::SetMinValue(float value) {
  _min = value;
  SetValue(_value);
}

void Slider::SetMaxValue(float value) {
  _max = value;
  SetValue(_value);
}

void Slider::SetValue(float value) {
  // A range set backwards clamps to its maximum, as the minimum is applied first.
  _value = std::min(std::max(value, _min), _max);
  Refresh();
}

float Slider::NormalizedValue() const {
  return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetFillRect(RectTransform* fill) {
  _fill = fill;
  Refresh();
}

void Slider::Refresh() {
  if (RectTransform* fill = _fill.Get()) {
    fill->SetAnchorMax(glm::vec2(NormalizedValue(), fill->AnchorMax().y));
  }
}

}  // namespace uikit
