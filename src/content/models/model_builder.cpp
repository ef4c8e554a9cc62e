#include "content/models/model_builder.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_combiner.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/transform.hpp"

namespace content {
namespace {

std::shared_ptr<engine::Mesh> MakeSolid(const SolidPart& part) {
  switch (part.kind) {
    case SolidKind::Box:
      return engine::Primitives::Box(part.size);
    case SolidKind::Cylinder:
      return engine::Primitives::Cylinder(part.radius, part.height);
    case SolidKind::Sphere:
      return engine::Primitives::Sphere(part.radius);
    case SolidKind::Capsule:
      return engine::Primitives::Capsule(part.radius, part.height);
    case SolidKind::Cone:
      return engine::Primitives::Cone(part.radius, part.height);
    case SolidKind::Torus:
      return engine::Primitives::Torus(part.radius, part.thickness);
  }
  return engine::Primitives::Box(part.size);
}

glm::mat4 Placement(const SolidPart& part) {
  return glm::translate(glm::mat4(1.0f), part.position) *
         glm::mat4_cast(engine::QuatFromEuler(part.rotation));
}

}  // namespace

std::shared_ptr<engine::Material> ModelMaterials::Get(const glm::vec4& color, float metallic) {
  for (const Entry& e : _entries) {
    if (e.color == color && e.metallic == metallic) {
      return e.material;
    }
  }
  auto material = std::make_shared<engine::Material>(
      engine::ShaderKind::Standard, "model colour " + std::to_string(_entries.size()));
  material->SetColor(color);
  material->SetFloat("_Metallic", metallic);
  _entries.push_back({color, metallic, material});
  return material;
}

engine::GameObject& ModelBuilder::BuildBody(const std::string& templatePath,
                                            const ModelDescription& model, bool centre) {
  std::vector<std::shared_ptr<engine::Mesh>> solids;
  engine::Bounds bounds;
  for (size_t i = 0; i < model.parts.size(); ++i) {
    solids.push_back(MakeSolid(model.parts[i]));
    const engine::Bounds placed =
        solids.back()->LocalBounds().Transformed(Placement(model.parts[i]));
    if (i == 0) {
      bounds = placed;
    } else {
      bounds.Encapsulate(placed);
    }
  }
  const glm::mat4 shift =
      glm::translate(glm::mat4(1.0f), centre ? -bounds.Center() : glm::vec3(0.0f));

  struct Slot {
    glm::vec4 color;
    float metallic;
  };
  std::vector<Slot> slots;
  std::vector<std::shared_ptr<engine::Material>> materials;
  engine::MeshCombiner combiner;
  for (size_t i = 0; i < model.parts.size(); ++i) {
    const SolidPart& part = model.parts[i];
    int slot = -1;
    for (size_t s = 0; s < slots.size(); ++s) {
      if (slots[s].color == part.color && slots[s].metallic == part.metallic) {
        slot = static_cast<int>(s);
      }
    }
    if (slot < 0) {
      slot = static_cast<int>(slots.size());
      slots.push_back({part.color, part.metallic});
      materials.push_back(_materials.Get(part.color, part.metallic));
    }
    combiner.Append(*solids[i], shift * Placement(part), slot);
  }

  engine::GameObject& root = _store.Create(templatePath, model.name);
  auto* renderer = root.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(combiner.Build(model.name));
  renderer->SetSharedMaterials(materials);
  return root;
}

Game::BoxView& ModelBuilder::BuildBox(const std::string& templatePath,
                                      const ModelDescription& model) {
  engine::GameObject& root = BuildBody(templatePath, model, false);
  auto* view = root.AddComponent<Game::BoxView>();
  view->meshRenderer = root.GetComponent<engine::MeshRenderer>();
  auto marker = [&](const std::string& name, const glm::vec3& position) {
    engine::GameObject& point = _store.CreateObject(name, &root);
    point.GetTransform().SetLocalPosition(position);
    return engine::Ref<engine::GameObject>(&point);
  };
  view->instancePoint = marker("InstancePoint", model.instancePoint);
  for (size_t i = 0; i < model.downCorners.size(); ++i) {
    view->downCorners.push_back(marker("DownCorner " + std::to_string(i), model.downCorners[i]));
  }
  for (size_t i = 0; i < model.upCorners.size(); ++i) {
    view->upCorners.push_back(marker("UpCorner " + std::to_string(i), model.upCorners[i]));
  }
  return *view;
}

Game::BoxItemView& ModelBuilder::BuildItem(const std::string& templatePath,
                                           const ModelDescription& model) {
  engine::GameObject& root = BuildBody(templatePath, model, true);
  auto* view = root.AddComponent<Game::BoxItemView>();
  view->meshRenderer = root.GetComponent<engine::MeshRenderer>();
  return *view;
}

}  // namespace content
