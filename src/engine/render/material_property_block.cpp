/*
 * Reads and clears one renderer's overrides. A getter's fallback looks the same as an override
 * with that value, so HasColor, HasFloat and HasTexture are what tell whether the material's own
 * property applies.
 */
#include "engine/render/material_property_block.hpp"

#include "engine/render/texture.hpp"

namespace engine {

void MaterialPropertyBlock::Clear() {
  _colors.Clear();
  _floats.Clear();
  _textures.Clear();
}

glm::vec4 MaterialPropertyBlock::GetColor(std::string_view name) const {
  const glm::vec4* found = _colors.Find(name);
  return found != nullptr ? *found : glm::vec4(0.0f);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  const float* found = _floats.Find(name);
  return found != nullptr ? *found : 0.0f;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  const auto* found = _textures.Find(name);
  return found != nullptr ? *found : nullptr;
}

}  // namespace engine
