#pragma once

#include "engine/ref.hpp"
#include "uikit/rect_transform.hpp"

namespace uikit {

// A bar showing a value between a minimum and a maximum; the value is kept within them. The
// fill element's right anchor follows the value's place in the range.
class Slider : public engine::Component {
 public:
  using Component::Component;

  float MaxValue() const { return _max; }
  float Value() const { return _value; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetValue(float value);
  // 0 at the minimum, 1 at the maximum (0 for an empty range).
  float NormalizedValue() const;
  void SetFillRect(RectTransform* fill);

 private:
  void Refresh();

  float _min = 0.0f;
  float _max = 1.0f;
  float _value = 0.0f;
  engine::Ref<RectTransform> _fill;
};

}  // namespace uikit
