#pragma once

#include <memory>

namespace engine {
class Material;
}  // namespace engine

namespace Game {

// Scrolls the two textures of the shared X-ray material along their vertical axis.
class BoxShaderUpdater {
 public:
  void Init(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
  // One step by the frame's duration; nothing without a material.
  void Update();

  float Value1() const { return _value1; }
  float Value2() const { return _value2; }

 private:
  static constexpr const char* _paramName = "_MainTex";
  static constexpr const char* _paramName2 = "_AddTex";
  static constexpr float _speed1 = 0.02f;
  static constexpr float _speed2 = 0.1f;
  static constexpr float _minValue = 0.0f;
  static constexpr float _maxValue = 1.0f;

  static float Advance(float value, float step);

  std::shared_ptr<engine::Material> _material;
  float _value1 = 0.0f;
  float _value2 = 0.0f;
};

}  // namespace Game
