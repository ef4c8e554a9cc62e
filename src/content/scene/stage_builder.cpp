/*
 * Turns a StageDescription into scene objects: render settings, two cameras, lights, belts, decor
 * and optional style groups. Decor and style solids take the same path, MeshOf for the shape and
 * MakeMaterial for the look, joined by AddRenderer. The belts differ: their pieces share one
 * material, which is also given to BeltScroller, and get meshes with texture coordinates of their
 * own. The two cameras split the layers between them, the X-ray layer for one and the rest for the
 * other.
 */
#include "content/scene/stage_builder.hpp"

#include <cmath>
#include <string>

#include "content/scene/render_layers.hpp"
#include "content/textures/procedural_textures.hpp"
#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/kept_primitives.hpp"
#include "engine/render/layers.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/actors/belt_scroller.hpp"
#include "game/actors/x_ray_screen.hpp"
#include "game/ui/style_controller.hpp"

namespace content {
namespace {

// Any shader name but "unlit" gives the Standard kind. Tiling is set along with a texture and
// otherwise left out. A new material is made at each call, so changing one solid's material
// doesn't touch another's.
std::shared_ptr<engine::Material> MakeMaterial(const StageLook& look, const std::string& name) {
  auto material = std::make_shared<engine::Material>(
      look.shader == "unlit" ? engine::ShaderKind::Unlit : engine::ShaderKind::Standard, name);
  material->SetColor(look.color);
  material->SetColor("_EmissionColor", look.emission);
  material->SetFloat("_Metallic", look.metallic);
  material->SetFloat("_Glossiness", look.gloss);
  if (!look.texture.empty()) {
    material->SetTexture("_MainTex", ProceduralTextures::ByName(look.texture));
    material->SetTextureScale("_MainTex", look.tiling);
  }
  return material;
}

// Cylinder and sphere take size.x as the diameter, so a size.x of 0.4 gives a radius of 0.2; the
// cylinder ignores size.z, and the sphere both y and z. An unknown shape name becomes a box.
std::shared_ptr<engine::Mesh> MeshOf(const StageSolid& solid) {
  if (solid.shape == "cylinder") {
    return engine::KeptPrimitives::Cylinder(solid.size.x * 0.5f, solid.size.y);
  }
  if (solid.shape == "sphere") {
    return engine::KeptPrimitives::Sphere(solid.size.x * 0.5f);
  }
  return engine::KeptPrimitives::Box(solid.size);
}

// A belt piece along its local z; the top face's texture runs one repeat per tile of length.
std::shared_ptr<engine::Mesh> BeltMesh(float width, float thickness, float length, float tile) {
  auto box = engine::KeptPrimitives::Box({width, thickness, length});
  // A copy, put into a new mesh below, so the box from KeptPrimitives keeps its own coordinates.
  std::vector<glm::vec2> uvs = box->Uvs();
  const auto& vertices = box->Vertices();
  const auto& normals = box->Normals();
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (normals[i].y > 0.5f) {
      // Across the belt u runs from 0 to 1: on a width of 0.8, x = -0.4 gives 0 and x = 0.4 gives
      // 1. Along it v can go past 1, as z = 1.5 with a tile of 0.5 gives 3, so the texture has to
      // repeat.
      uvs[i] = glm::vec2(vertices[i].x / width + 0.5f, vertices[i].z / tile);
    }
  }
  auto mesh = std::make_shared<engine::Mesh>("belt");
  mesh->SetGeometry(box->Vertices(), box->Normals(), std::move(uvs), box->Indices(),
                    box->SubMeshes());
  return mesh;
}

engine::MeshRenderer& AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material) {
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::move(material));
  return *renderer;
}

void BuildCameras(engine::Engine& e, const StageDescription& stage) {
  const int xRayLayer = kXRayLayer.index;
  auto& mainObject = e.CreateGameObject("Main Camera");
  mainObject.SetTag("MainCamera");
  mainObject.GetTransform().SetPosition(stage.camera.position);
  mainObject.GetTransform().LookAt(stage.camera.lookAt);
  auto* main = mainObject.AddComponent<engine::Camera>();
  main->SetFieldOfView(stage.camera.fieldOfView);
  main->SetNearClipPlane(stage.camera.nearClip);
  main->SetFarClipPlane(stage.camera.farClip);
  main->SetBackgroundColor(stage.camera.background);
  main->SetClearFlags(engine::CameraClear::SolidColor);
  main->SetCullingMask(engine::Layers::kEverything & ~engine::Layers::MaskOf(xRayLayer));

  auto& xRayObject = e.CreateGameObject("XRay Camera");
  auto* xRay = xRayObject.AddComponent<engine::Camera>();
  // Set from the main camera's depth, so the order of the two holds if that depth changes.
  xRay->SetDepth(main->Depth() + 1.0f);
  xRay->SetNearClipPlane(stage.camera.nearClip);
  xRay->SetFarClipPlane(stage.camera.farClip);
  xRay->SetBackgroundColor(stage.xRay.background);
  xRay->SetClearFlags(engine::CameraClear::SolidColor);
  xRay->SetCullingMask(engine::Layers::MaskOf(xRayLayer));
  // Nothing shows until the first late step has placed the screen.
  xRay->SetScreenRect(glm::vec4(0.0f));
  xRayObject.AddComponent<Game::XRayScreen>()->Init(stage.xRay);
}

void BuildLights(engine::Engine& e, const StageDescription& stage) {
  for (const StageLight& l : stage.lights) {
    auto& object = e.CreateGameObject(l.name);
    object.GetTransform().SetPosition(l.position);
    object.GetTransform().SetEulerAngles(l.rotation);
    auto* light = object.AddComponent<engine::Light>();
    light->SetKind(l.kind);
    light->SetColor(l.color);
    light->SetIntensity(l.intensity);
    light->SetRange(l.range);
    light->SetEnabled(l.enabled);
  }
}

void BuildBelts(engine::Engine& e, const StageBelt& belt) {
  auto& root = e.CreateGameObject("Belts");
  auto material = MakeMaterial(belt.look, "belt");
  // The belt texture's repeat is in the meshes; the material keeps scale 1.
  material->SetTextureScale("_MainTex", glm::vec2(1.0f));
  root.AddComponent<Game::BeltScroller>()->Init(material, belt.tile);
  for (size_t i = 0; i < belt.segments.size(); ++i) {
    const auto& [from, to] = belt.segments[i];
    glm::vec3 along = to - from;
    // Flattened, since a piece is turned about y alone; the segment's height still counts in its
    // midpoint.
    along.y = 0.0f;
    const float length = glm::length(along);
    // Two points at the same place, or one straight above the other, give no direction to turn to.
    // The skipped piece leaves a gap in the numbering of the names.
    if (length < 1e-4f) {
      continue;
    }
    // Each piece reaches half a width past its ends to close the corners; a tiny rise per piece
    // keeps overlapping tops from flickering.
    const float pieceLength = length + belt.width;
    auto& piece = e.CreateGameObject("Belt " + std::to_string(i), &root.GetTransform());
    // Runs from 0 to 0.007 and starts over at piece 8, so pieces eight apart share a rise.
    const float rise = 0.001f * static_cast<float>(i % 8);
    // Lowered by half the thickness to bring the top face, not the middle, to the path's height
    // plus the rise.
    piece.GetTransform().SetPosition((from + to) * 0.5f +
                                     glm::vec3(0.0f, rise - belt.thickness * 0.5f, 0.0f));
    // x comes first because the mesh's length is along z: a segment along +z gives 0 degrees, one
    // along +x gives 90.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    piece.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    AddRenderer(piece, BeltMesh(belt.width, belt.thickness, pieceLength, belt.tile), material);
  }
}

}  // namespace

void BuildStage(engine::Engine& e, const StageDescription& stage) {
  e.State().renderSettings = stage.renderSettings;
  BuildCameras(e, stage);
  BuildLights(e, stage);
  BuildBelts(e, stage.belt);
  auto& decor = e.CreateGameObject("Decor");
  for (const StageSolid& solid : stage.decor) {
    auto& object = e.CreateGameObject(solid.name, &decor.GetTransform());
    object.GetTransform().SetPosition(solid.position);
    object.GetTransform().SetEulerAngles(solid.rotation);
    AddRenderer(object, MeshOf(solid), MakeMaterial(solid.look, solid.name));
  }
  if (!stage.styles.empty()) {
    auto& styles = e.CreateGameObject("Styles");
    auto* controller = styles.AddComponent<Game::StyleController>();
    for (size_t i = 0; i < stage.styles.size(); ++i) {
      auto& look = e.CreateGameObject("Style " + std::to_string(i), &styles.GetTransform());
      for (const StageSolid& solid : stage.styles[i]) {
        auto& object = e.CreateGameObject(solid.name, &look.GetTransform());
        object.GetTransform().SetPosition(solid.position);
        object.GetTransform().SetEulerAngles(solid.rotation);
        AddRenderer(object, MeshOf(solid), MakeMaterial(solid.look, solid.name));
      }
      // Added in the order of stage.styles, the same order that numbers the objects' names.
      controller->Styles.emplace_back(&look);
    }
  }
}

}  // namespace content
