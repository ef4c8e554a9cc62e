#include "game/conveyor/box_shader_updater.hpp"

#include "engine/input.hpp"
#include "engine/render/material.hpp"
#include "engine/time.hpp"

namespace Game {

float BoxShaderUpdater::Advance(float value, float step) {
  value += step;
  // Past the end the scroll starts over; exactly the end is kept for one more step.
  return value > _maxValue ? _minValue : value;
}

void BoxShaderUpdater::Update() {
  // The scroll is only drawn.
  if (!_material || !engine::Screen::Shown()) {
    return;
  }
  const float deltaTime = engine::Time::DeltaTime();
  _value1 = Advance(_value1, deltaTime * _speed1);
  _value2 = Advance(_value2, deltaTime * _speed2);
  _material->SetTextureOffset(_paramName, glm::vec2(0.0f, _value1));
  _material->SetTextureOffset(_paramName2, glm::vec2(0.0f, _value2));
}

}  // namespace Game
