/*
 * Keeps the current engine's list of enabled lights: enabling appends a light, and disabling
 * erases it without reordering the rest. CloneInto copies each setting by hand, so a new one must
 * be added there too.
 */
#include "engine/render/light.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace engine {
namespace {
std::vector<Light*>& Registry() {
  return Engine::Current().State().lights;
}
}  // namespace

const std::vector<Light*>& Light::AllEnabled() {
  return Registry();
}

void Light::OnEnable() {
  Registry().push_back(this);
}

void Light::OnDisable() {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Component* Light::CloneInto(GameObject& target) const {
  auto* clone = target.AddComponent<Light>();
  clone->_kind = _kind;
  clone->_color = _color;
  clone->_intensity = _intensity;
  clone->_range = _range;
  return clone;
}

}  // namespace engine
