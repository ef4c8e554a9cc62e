/*
 * At start, writes one colour and metallic override per entry to the renderer on the same object,
 * if there is one.
 */
#include "game/actors/material_property_block.hpp"

#include "engine/game_object.hpp"
#include "engine/render/material_property_block.hpp"
#include "engine/render/renderer.hpp"

namespace Game {

void MaterialPropertyBlock::Start() {
  SetColor();
}

void MaterialPropertyBlock::SetColor() {
  engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr) {
    return;
  }
  for (size_t i = 0; i < Materials.size(); ++i) {
    const int slot = static_cast<int>(i);
    engine::MaterialPropertyBlock block;
    // Begins with the block the slot already has, so other overrides in it are carried over.
    renderer->GetPropertyBlock(block, slot);
    block.SetColor("_Color", Materials[i].ColorShader);
    block.SetFloat("_Metallic", Materials[i].Metallic);
    renderer->SetPropertyBlock(block, slot);
  }
}

}  // namespace Game
