/*
 * Turns model descriptions into template objects with a single mesh and one material for each
 * distinct pair of colour and metalness. BuildBox and BuildItem both start with BuildBody, which
 * collects the materials, creates the object in the store and gives it the mesh from SharedMesh.
 * The mesh's sub-meshes and the material list are both numbered by SlotOf, and must be, or parts
 * would take each other's colours. Meshes are shared by the whole process under a lock, while
 * materials belong to the ModelMaterials given to the builder.
 */
#include "content/models/model_builder.hpp"

#include <cstring>
#include <mutex>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/kept_primitives.hpp"
#include "engine/render/mesh_combiner.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/transform.hpp"

namespace content {
namespace {

// Only the sizes that the kind uses are read. The part's position and rotation are not applied
// here but through Placement.
std::shared_ptr<engine::Mesh> MakeSolid(const SolidPart& part) {
  switch (part.kind) {
    case SolidKind::Box:
      return engine::KeptPrimitives::Box(part.size);
    case SolidKind::Cylinder:
      return engine::KeptPrimitives::Cylinder(part.radius, part.height);
    case SolidKind::Sphere:
      return engine::KeptPrimitives::Sphere(part.radius);
    case SolidKind::Capsule:
      return engine::KeptPrimitives::Capsule(part.radius, part.height);
    case SolidKind::Cone:
      return engine::KeptPrimitives::Cone(part.radius, part.height);
    case SolidKind::Torus:
      return engine::KeptPrimitives::Torus(part.radius, part.thickness);
  }
  // Reached only by a kind outside the enumeration, which is built as a box.
  return engine::KeptPrimitives::Box(part.size);
}

// The right-hand matrix acts first: the solid turns about its own origin and is then moved. The
// other order would swing its position round the model's origin.
glm::mat4 Placement(const SolidPart& part) {
  return glm::translate(glm::mat4(1.0f), part.position) *
         glm::mat4_cast(engine::QuatFromEuler(part.rotation));
}

// The material slot of part i: one a colour and metalness, numbered as they first come.
int SlotOf(const ModelDescription& model, size_t i) {
  // Counts the distinct pairs before part i until one equals its own. Parts coloured red, blue,
  // red, green with equal metalness get the slots 0, 1, 0, 2.
  const SolidPart& part = model.parts[i];
  int slots = 0;
  for (size_t j = 0; j < i; ++j) {
    const SolidPart& earlier = model.parts[j];
    bool seen = false;
    // An earlier part counts only if no part before it has the same pair, so a repeated colour
    // does not move the numbers on.
    for (size_t k = 0; k < j; ++k) {
      seen = seen ||
             (model.parts[k].color == earlier.color && model.parts[k].metallic == earlier.metallic);
    }
    if (seen) {
      continue;
    }
    if (earlier.color == part.color && earlier.metallic == part.metallic) {
      return slots;
    }
    ++slots;
  }
  // No earlier part has this pair, so the count of distinct ones is the next free slot.
  return slots;
}

}  // namespace

// Values are compared exactly, so colours that differ in the last bit get materials of their own.
// The number in a new material's name is the count of entries before it.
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

namespace {

// Works in two passes, because the shift to the centre needs the bounds of all the placed parts
// before the first one is appended.
std::shared_ptr<engine::Mesh> CombineSolids(const ModelDescription& model, bool centre) {
  std::vector<std::shared_ptr<engine::Mesh>> solids;
  engine::Bounds bounds;
  for (size_t i = 0; i < model.parts.size(); ++i) {
    solids.push_back(MakeSolid(model.parts[i]));
    const engine::Bounds placed =
        solids.back()->LocalBounds().Transformed(Placement(model.parts[i]));
    // The first part replaces the default bounds rather than joining them, so the result covers
    // nothing but parts.
    if (i == 0) {
      bounds = placed;
    } else {
      bounds.Encapsulate(placed);
    }
  }
  // Bounds from (0, 0, 0) to (4, 2, 2) have their centre at (2, 1, 1), so every part moves by (-2,
  // -1, -1). The shift acts after the placement and leaves the parts' arrangement as it was.
  const glm::mat4 shift =
      glm::translate(glm::mat4(1.0f), centre ? -bounds.Center() : glm::vec3(0.0f));
  engine::MeshCombiner combiner;
  for (size_t i = 0; i < model.parts.size(); ++i) {
    combiner.Append(*solids[i], shift * Placement(model.parts[i]), SlotOf(model, i));
  }
  return combiner.Build(model.name);
}

// Every part's fields are 4-byte values, so a part has no padding and compares as bytes.
static_assert(sizeof(SolidPart) == 72);

// Comparing bytes rests on the size asserted above: 4 for the kind, 12 for the size, 12 for
// radius, height and thickness, 12 each for position and rotation, 16 for the colour and 4 for the
// metalness make 72. A field that changes the sum stops the build.
bool SameParts(const std::vector<SolidPart>& a, const std::vector<SolidPart>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SolidPart)) == 0);
}

// A model's mesh is made once for the process: the mesh of equal parts (bit for bit) under the
// same name is the same, and nothing changes a model's mesh once made, so engines on every
// thread share it.
std::shared_ptr<engine::Mesh> SharedMesh(const ModelDescription& model, bool centre) {
  struct Made {
    std::string name;
    bool centre;
    std::vector<SolidPart> parts;
    std::shared_ptr<engine::Mesh> mesh;
  };
  static std::mutex mutex;
  static std::vector<Made> made;
  // Held while a new mesh is combined as well, so threads asking for the same model at once get
  // one mesh.
  const std::lock_guard<std::mutex> lock(mutex);
  for (const Made& m : made) {
    // Centring is part of the key because it changes the vertices: the same parts built as a box
    // and as an item need two meshes.
    if (m.centre == centre && m.name == model.name && SameParts(m.parts, model.parts)) {
      return m.mesh;
    }
  }
  made.push_back(Made{model.name, centre, model.parts, CombineSolids(model, centre)});
  return made.back().mesh;
}

}  // namespace

engine::GameObject& ModelBuilder::BuildBody(const std::string& templatePath,
                                            const ModelDescription& model, bool centre) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (size_t i = 0; i < model.parts.size(); ++i) {
    // A slot equal to the number of materials so far is a new one. For red, blue, red the slots 0
    // and 1 each add a material, and the third part's 0 does not equal 2.
    if (SlotOf(model, i) == static_cast<int>(materials.size())) {
      materials.push_back(_materials.Get(model.parts[i].color, model.parts[i].metallic));
    }
  }
  engine::GameObject& root = _store.Create(templatePath, model.name);
  auto* renderer = root.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(SharedMesh(model, centre));
  renderer->SetSharedMaterials(materials);
  return root;
}

Game::BoxView& ModelBuilder::BuildBox(const std::string& templatePath,
                                      const ModelDescription& model) {
  // Not centred: the marker positions are given in the model's own space and would no longer fit a
  // shifted mesh.
  engine::GameObject& root = BuildBody(templatePath, model, false);
  auto* view = root.AddComponent<Game::BoxView>();
  view->meshRenderer = root.GetComponent<engine::MeshRenderer>();
  // Makes an empty child object at a point local to the model, so the marker moves with the box.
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
