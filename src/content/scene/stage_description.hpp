#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "game/actors/x_ray_screen.hpp"

namespace content {

// What the stage file (assets/scene/stage.json) holds: the look around the conveyor.
struct StageCamera {
  glm::vec3 position{0.0f};
  glm::vec3 lookAt{0.0f, 0.0f, 1.0f};
  float fieldOfView = 60.0f;
  float nearClip = 0.1f;
  float farClip = 100.0f;
  glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
};

// The scanner's screen: where its camera looks and where its picture shows (the layout it
// inherits), and the screen box, the scanner's screen in the scene, which the focus lies in.
struct StageXRay : Game::XRayScreenLayout {
  engine::Bounds screen;
  glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
};

struct StageLight {
  std::string name;
  engine::LightKind kind = engine::LightKind::Point;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees; directional lights shine along their forward axis
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  bool enabled = true;
};

// A look of a solid: how the stage's materials are made.
struct StageLook {
  std::string shader = "standard";  // "standard" or "unlit"
  glm::vec4 color{1.0f};
  glm::vec4 emission{0.0f};
  float metallic = 0.0f;
  float gloss = 0.3f;
  std::string texture;  // a code-made texture by name; empty for none
  glm::vec2 tiling{1.0f};
};

struct StageSolid {
  std::string name;
  std::string shape = "box";  // "box", "cylinder" or "sphere"
  glm::vec3 size{1.0f};       // cylinders: diameter, height, diameter
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  StageLook look;
};

// Belts laid under the conveyor's paths, their top at the height of the path points.
struct StageBelt {
  float width = 1.0f;
  float thickness = 0.1f;
  float tile = 0.5f;  // belt length of one repeat of its texture
  StageLook look;
  std::vector<std::pair<glm::vec3, glm::vec3>> segments;
};

struct StageDescription {
  engine::RenderSettings renderSettings;  // the ambient light
  StageCamera camera;
  StageXRay xRay;
  std::vector<StageLight> lights;
  StageBelt belt;
  std::vector<StageSolid> decor;
  // The looks of the hall, shown one at a time (none, or at least two).
  std::vector<std::vector<StageSolid>> styles;
};

}  // namespace content
