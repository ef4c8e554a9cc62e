#include "content/materials/material_library.hpp"

#include "content/textures/procedural_textures.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace content {
namespace {

std::shared_ptr<engine::Material> Make(engine::ShaderKind shader, const std::string& name,
                                       const glm::vec4& color) {
  auto material = std::make_shared<engine::Material>(shader, name);
  material->SetColor(color);
  return material;
}

}  // namespace

MaterialLibrary::MaterialLibrary() {
  auto box = Make(engine::ShaderKind::SeeThrough, "xray_box", {0.35f, 0.75f, 1.0f, 0.35f});
  box->SetTexture("_MainTex", ProceduralTextures::XRayBands());
  box->SetTexture("_AddTex", ProceduralTextures::XRayScan());
  _materials.emplace_back("xray_box", box);
  // Items draw after the see-through case around them, so their colour is not veiled by it.
  auto item = Make(engine::ShaderKind::SeeThrough, "xray_item", {0.2f, 0.45f, 1.0f, 0.85f});
  item->SetTexture("_MainTex", ProceduralTextures::XRayBands());
  item->SetTextureScale("_MainTex", {1.0f, 0.5f});
  item->SetRenderQueue(engine::Material::kTransparentQueue + 1);
  _materials.emplace_back("xray_item", item);
  // Outlawed items differ in pattern as well as colour, for players who cannot tell the colours
  // apart: bold hatching.
  auto deny = Make(engine::ShaderKind::SeeThrough, "xray_deny", {1.0f, 0.3f, 0.2f, 0.9f});
  deny->SetTexture("_MainTex", ProceduralTextures::DenyHatch());
  deny->SetTextureScale("_MainTex", {2.0f, 2.0f});
  deny->SetRenderQueue(engine::Material::kTransparentQueue + 1);
  _materials.emplace_back("xray_deny", deny);
  // After a wrong answer: the body keeps the outlawed look (solid, so nothing of the ring shows
  // through it), and a bright ring of 4 pixels around the whole item marks it at a glance.
  auto outline = Make(engine::ShaderKind::Outline, "outline", {1.0f, 0.3f, 0.2f, 1.0f});
  outline->SetTexture("_MainTex", ProceduralTextures::DenyHatch());
  outline->SetTextureScale("_MainTex", {2.0f, 2.0f});
  outline->SetRenderQueue(engine::Material::kTransparentQueue + 1);
  outline->SetColor("_OutlineColor", {1.0f, 0.92f, 0.15f, 1.0f});
  outline->SetFloat("_OutlineWidth", 4.0f);
  _materials.emplace_back("outline", outline);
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
