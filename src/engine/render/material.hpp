#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/property_list.hpp"

namespace engine {

class Texture;

// How a backend draws a material.
enum class ShaderKind : uint8_t {
  Standard,     // lit, opaque
  Unlit,        // flat colour, opaque
  Transparent,  // lit, blended by the colour's alpha
  SeeThrough,   // blended, both faces, two scrolling textures and a bright rim
  Outline,      // a highlight around the body
};

// A texture slot of a material: the picture and where it sits on the texture coordinates.
struct TextureProperty {
  std::shared_ptr<Texture> texture;
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
  bool operator==(const TextureProperty&) const = default;
};

// Drawing settings shared by every renderer that holds the material (std::shared_ptr). A renderer
// that asks for its own copy gets one (Renderer::GetMaterial); copying a Material copies all of
// its properties but shares its textures.
class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(ShaderKind shader = ShaderKind::Standard, std::string name = {});
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  ShaderKind Shader() const { return _shader; }
  // Lower queues draw first; a new material takes its shader kind's usual queue.
  int RenderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }
  static int DefaultQueue(ShaderKind shader);

  // "_Color", white unless set.
  glm::vec4 Color() const { return GetColor("_Color"); }
  void SetColor(const glm::vec4& color) { SetColor("_Color", color); }

  bool HasColor(std::string_view name) const { return _colors.Find(name) != nullptr; }
  // (0, 0, 0, 0) for a colour that is not set.
  glm::vec4 GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const glm::vec4& color) { _colors.Set(name, color); }

  bool HasFloat(std::string_view name) const { return _floats.Find(name) != nullptr; }
  float GetFloat(std::string_view name) const;  // 0 when not set
  void SetFloat(std::string_view name, float value) { _floats.Set(name, value); }

  bool HasTexture(std::string_view name) const { return _textures.Find(name) != nullptr; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  // Offset (0, 0) and scale (1, 1) unless set; setting either makes the slot.
  glm::vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const glm::vec2& offset);
  glm::vec2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, const glm::vec2& scale);

  // Everything set, for a backend.
  const PropertyList<glm::vec4>& Colors() const { return _colors; }
  const PropertyList<float>& Floats() const { return _floats; }
  const PropertyList<TextureProperty>& Textures() const { return _textures; }

 private:
  std::string _name;
  ShaderKind _shader;
  int _renderQueue;
  PropertyList<glm::vec4> _colors;
  PropertyList<float> _floats;
  PropertyList<TextureProperty> _textures;
};

}  // namespace engine
