#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace sdl_test {

// An item's model alone at `at`, every part in the one material, as the scanner gives it.
inline void AddItemModel(engine::Engine& e, const glm::vec3& at, const engine::MeshRenderer& model,
                         const std::shared_ptr<engine::Material>& material) {
  auto& item = e.CreateGameObject("Item");
  item.GetTransform().SetPosition(at);
  auto* renderer = item.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(model.GetMesh());
  renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(
      static_cast<size_t>(model.MaterialCount()), material));
}

// A camera height above `at`, looking straight down, that draws into the sheet's pixels `tile`
// (x, y from the bottom left, width, height) less `inset` at its right and top.
inline engine::Camera& AddTileCamera(engine::Engine& e, const glm::vec3& at, float height,
                                     float fov, const glm::vec4& background, const glm::ivec4& tile,
                                     const glm::vec2& sheet, int inset) {
  auto& eye = e.CreateGameObject("Tile Camera");
  eye.GetTransform().SetPosition(at + glm::vec3(0.0f, height, 0.0f));
  eye.GetTransform().LookAt(at, glm::vec3(0.0f, 0.0f, -1.0f));
  auto* camera = eye.AddComponent<engine::Camera>();
  camera->SetFieldOfView(fov);
  camera->SetBackgroundColor(background);
  camera->SetClearFlags(engine::CameraClear::SolidColor);
  camera->SetScreenRect(glm::vec4(glm::vec2(tile.x, tile.y) / sheet,
                                  glm::vec2(tile.z - inset, tile.w - inset) / sheet));
  return *camera;
}

}  // namespace sdl_test
