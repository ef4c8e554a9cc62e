/*
 * Stores a material's colours, numbers and texture slots in three separate lists, so one name can
 * have a value in each. Getters fall back to a fixed default for a missing name and add nothing.
 * The texture setters each change one part of a slot, so picture, offset and scale can be set in
 * any order.
 */
#include "engine/render/material.hpp"

#include "engine/render/texture.hpp"

namespace engine {

Material::Material(ShaderKind shader, std::string name)
    : _name(std::move(name)), _shader(shader), _renderQueue(DefaultQueue(shader)) {
  // Set from the start, so HasColor("_Color") is true and Color() does not fall back to
  // transparent black.
  _colors.Set("_Color", glm::vec4(1.0f));
}

int Material::DefaultQueue(ShaderKind shader) {
  switch (shader) {
    case ShaderKind::Transparent:
    case ShaderKind::SeeThrough:
      return kTransparentQueue;
    // Listing each kind instead of using a default label lets the compiler warn when a new kind is
    // not handled here.
    case ShaderKind::Standard:
    case ShaderKind::Unlit:
    case ShaderKind::Outline:
      break;
  }
  return kGeometryQueue;
}

glm::vec4 Material::GetColor(std::string_view name) const {
  const glm::vec4* found = _colors.Find(name);
  return found != nullptr ? *found : glm::vec4(0.0f);
}

float Material::GetFloat(std::string_view name) const {
  const float* found = _floats.Find(name);
  return found != nullptr ? *found : 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const TextureProperty* found = _textures.Find(name);
  // Also nullptr for a slot made by setting only an offset or scale, although HasTexture is true
  // for it.
  return found != nullptr ? found->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  _textures.At(name, TextureProperty{}).texture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  const TextureProperty* found = _textures.Find(name);
  return found != nullptr ? found->offset : glm::vec2(0.0f);
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
  _textures.At(name, TextureProperty{}).offset = offset;
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  const TextureProperty* found = _textures.Find(name);
  return found != nullptr ? found->scale : glm::vec2(1.0f);
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) {
  _textures.At(name, TextureProperty{}).scale = scale;
}

}  // namespace engine
