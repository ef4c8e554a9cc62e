#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/property_list.hpp"

namespace engine {

class Texture;

// Overrides of material properties for one renderer (per material slot), so renderers that share
// a material can still differ without copying it. Properties not set here come from the material.
class MaterialPropertyBlock {
 public:
  bool IsEmpty() const { return _colors.Empty() && _floats.Empty() && _textures.Empty(); }
  void Clear();

  bool HasColor(std::string_view name) const { return _colors.Find(name) != nullptr; }
  glm::vec4 GetColor(std::string_view name) const;  // (0, 0, 0, 0) when not set
  void SetColor(std::string_view name, const glm::vec4& color) { _colors.Set(name, color); }

  bool HasFloat(std::string_view name) const { return _floats.Find(name) != nullptr; }
  float GetFloat(std::string_view name) const;  // 0 when not set
  void SetFloat(std::string_view name, float value) { _floats.Set(name, value); }

  bool HasTexture(std::string_view name) const { return _textures.Find(name) != nullptr; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    _textures.Set(name, std::move(texture));
  }

  const PropertyList<glm::vec4>& Colors() const { return _colors; }
  const PropertyList<float>& Floats() const { return _floats; }
  const PropertyList<std::shared_ptr<Texture>>& Textures() const { return _textures; }

 private:
  PropertyList<glm::vec4> _colors;
  PropertyList<float> _floats;
  PropertyList<std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
