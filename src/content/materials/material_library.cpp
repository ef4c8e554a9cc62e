#include "content/materials/material_library.hpp"

#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace content {
namespace {

// Soft bands across the picture's height, which read as scan lines when the texture scrolls.
std::shared_ptr<engine::Texture> Bands(const std::string& name, int bands, float strength) {
  constexpr int kSize = 64;
  auto texture = std::make_shared<engine::Texture>(name, kSize, kSize);
  texture->SetWrap(engine::TextureWrap::Repeat);
  texture->SetFilter(engine::TextureFilter::Bilinear);
  for (int y = 0; y < kSize; ++y) {
    const float phase = static_cast<float>(y) / kSize * static_cast<float>(bands) * 6.2831853f;
    const float level = 1.0f - strength * (0.5f + 0.5f * std::sin(phase));
    for (int x = 0; x < kSize; ++x) {
      texture->SetPixel(x, y, glm::vec4(level, level, level, 1.0f));
    }
  }
  return texture;
}

std::shared_ptr<engine::Material> Make(engine::ShaderKind shader, const std::string& name,
                                       const glm::vec4& color) {
  auto material = std::make_shared<engine::Material>(shader, name);
  material->SetColor(color);
  return material;
}

}  // namespace

MaterialLibrary::MaterialLibrary() {
  auto box = Make(engine::ShaderKind::XRay, "xray_box", {0.35f, 0.75f, 1.0f, 0.35f});
  box->SetTexture("_MainTex", Bands("xray_main", 4, 0.3f));
  box->SetTexture("_AddTex", Bands("xray_add", 16, 0.5f));
  _materials.emplace_back("xray_box", box);
  _materials.emplace_back("xray_item",
                          Make(engine::ShaderKind::XRay, "xray_item", {0.2f, 0.45f, 1.0f, 0.85f}));
  _materials.emplace_back("xray_deny",
                          Make(engine::ShaderKind::XRay, "xray_deny", {1.0f, 0.3f, 0.2f, 0.9f}));
  _materials.emplace_back("outline",
                          Make(engine::ShaderKind::Outline, "outline", {1.0f, 0.85f, 0.1f, 1.0f}));
}

std::shared_ptr<engine::Material> MaterialLibrary::Find(const std::string& name) const {
  for (const auto& [materialName, material] : _materials) {
    if (materialName == name) {
      return material;
    }
  }
  return nullptr;
}

void MaterialLibrary::FillLookup(AssetLookup& lookup) const {
  lookup.material = [this](const std::string& name) { return Find(name); };
}

}  // namespace content
