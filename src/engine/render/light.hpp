#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"

namespace engine {

enum class LightKind : uint8_t { Directional, Point, Spot };

// A light source; it shines while it is enabled and its object is active. Directional and spot
// lights shine along the object's forward axis.
class Light : public Component {
 public:
  using Component::Component;

  // Enabled lights on active objects of live scenes, in the order they were enabled.
  static const std::vector<Light*>& AllEnabled();

  LightKind Kind() const { return _kind; }
  void SetKind(LightKind kind) { _kind = kind; }
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  // Reach of point and spot lights, in scene units.
  float Range() const { return _range; }
  void SetRange(float range) { _range = range; }
  // Full cone angle of a spot light, in degrees.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Component* CloneInto(GameObject& target) const override;

 private:
  LightKind _kind = LightKind::Point;
  glm::vec4 _color{1.0f};
  float _intensity = 1.0f;
  float _range = 10.0f;
};

}  // namespace engine
