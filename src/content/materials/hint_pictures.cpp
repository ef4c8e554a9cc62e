#include "content/materials/hint_pictures.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>

#include "content/models/model_loader.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/cases/box_item_view.hpp"

namespace content {
namespace {

constexpr const char* kHintPrefix = "hints/";
constexpr const char* kItemPrefix = "items/";
constexpr int kMargin = 4;

// The scanner looks down on an item: X runs right to left across its screen, Z from bottom to
// top, and the highest part (largest Y) is the one seen. The picture shows the same plane the
// same way round, so an item on the board and in the X-ray have one silhouette.
constexpr int kAcross = 0;
constexpr int kUp = 2;
constexpr int kDepth = 1;

float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

std::shared_ptr<engine::Texture> HintPictures::Find(const std::string& name) {
  for (const auto& [pictureName, picture] : _pictures) {
    if (pictureName == name) {
      return picture;
    }
  }
  if (name.rfind(kHintPrefix, 0) != 0) {
    return nullptr;
  }
  const engine::Ref<Game::BoxItemView> model =
      _models.FindItem(kItemPrefix + name.substr(std::char_traits<char>::length(kHintPrefix)));
  if (!model) {
    return nullptr;
  }
  _pictures.emplace_back(name, Shared(*model, name));
  return _pictures.back().second;
}

void HintPictures::FillLookup(AssetLookup& lookup) {
  lookup.texture = [this](const std::string& name) { return Find(name); };
}

namespace {

// Everything a picture is drawn from, copied out of the model: two models with equal sketches
// give equal pictures.
struct Sketch {
  std::string name;
  bool hasMesh = false;
  glm::vec3 low{0.0f};
  glm::vec3 size{0.0f};
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;
  std::vector<engine::SubMesh> subMeshes;
  std::vector<glm::vec4> colors;  // one a sub-mesh
};

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Bit for bit, so an equal sketch can never draw differently.
bool operator==(const Sketch& a, const Sketch& b) {
  return a.name == b.name && a.hasMesh == b.hasMesh &&
         std::memcmp(&a.low, &b.low, sizeof a.low) == 0 &&
         std::memcmp(&a.size, &b.size, sizeof a.size) == 0 && SameBytes(a.vertices, b.vertices) &&
         SameBytes(a.indices, b.indices) && SameBytes(a.subMeshes, b.subMeshes) &&
         SameBytes(a.colors, b.colors);
}

Sketch SketchOf(const Game::BoxItemView& model, const std::string& name) {
  Sketch sketch;
  sketch.name = name;
  const engine::MeshRenderer* renderer = model.MeshRenderer();
  if (renderer == nullptr || renderer->GetMesh() == nullptr) {
    return sketch;
  }
  const engine::Mesh& mesh = *renderer->GetMesh();
  sketch.hasMesh = true;
  sketch.low = mesh.LocalBounds().Min();
  sketch.size = mesh.LocalBounds().Size();
  sketch.vertices = mesh.Vertices();
  sketch.indices = mesh.Indices();
  sketch.subMeshes = mesh.SubMeshes();
  for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
    const auto& material = renderer->SharedMaterial(std::min(slot, renderer->MaterialCount() - 1));
    glm::vec4 color = material ? material->Color() : glm::vec4(1.0f);
    color.a = 1.0f;
    sketch.colors.push_back(color);
  }
  return sketch;
}

std::shared_ptr<engine::Texture> DrawSketch(const Sketch& sketch) {
  auto picture =
      std::make_shared<engine::Texture>(sketch.name, HintPictures::kSize, HintPictures::kSize);
  constexpr int kSize = HintPictures::kSize;
  picture->Fill(glm::vec4(0.0f));
  if (!sketch.hasMesh) {
    return picture;
  }
  const glm::vec3 low = sketch.low;
  const glm::vec3 size = sketch.size;
  const float span = std::max(size[kAcross], size[kUp]);
  if (span <= 0.0f) {
    return picture;
  }
  // Fit the larger extent into the picture inside its margin, centred on the other one.
  const float scale = static_cast<float>(kSize - 2 * kMargin) / span;
  const glm::vec2 offset(0.5f * (kSize - size[kAcross] * scale),
                         0.5f * (kSize - size[kUp] * scale));
  const glm::vec3 high = low + size;
  auto project = [&](const glm::vec3& p) {
    return glm::vec2((high[kAcross] - p[kAcross]) * scale, (high[kUp] - p[kUp]) * scale) + offset;
  };
  std::vector<float> depth(kSize * kSize, -std::numeric_limits<float>::max());
  const auto& vertices = sketch.vertices;
  const auto& indices = sketch.indices;
  for (size_t slot = 0; slot < sketch.subMeshes.size(); ++slot) {
    const engine::SubMesh& sub = sketch.subMeshes[slot];
    const glm::vec4 color = sketch.colors[slot];
    for (uint32_t i = sub.indexStart; i + 2 < sub.indexStart + sub.indexCount; i += 3) {
      const glm::vec3& a3 = vertices[indices[i]];
      const glm::vec3& b3 = vertices[indices[i + 1]];
      const glm::vec3& c3 = vertices[indices[i + 2]];
      const glm::vec2 a = project(a3), b = project(b3), c = project(c3);
      const float area = Edge(a, b, c);
      if (std::abs(area) < 1e-6f) {
        continue;
      }
      const int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
      const int x1 = std::min(kSize - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
      const int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
      const int y1 = std::min(kSize - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          const float wa = Edge(b, c, p) / area;
          const float wb = Edge(c, a, p) / area;
          const float wc = 1.0f - wa - wb;
          if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
            continue;
          }
          // The part nearest the viewer (largest depth) shows.
          const float z = wa * a3[kDepth] + wb * b3[kDepth] + wc * c3[kDepth];
          float& stored = depth[static_cast<size_t>(y * kSize + x)];
          if (z > stored) {
            stored = z;
            picture->SetPixel(x, y, color);
          }
        }
      }
    }
  }
  return picture;
}

}  // namespace

std::shared_ptr<engine::Texture> HintPictures::Draw(const Game::BoxItemView& model,
                                                    const std::string& name) {
  return DrawSketch(SketchOf(model, name));
}

std::shared_ptr<engine::Texture> HintPictures::Shared(const Game::BoxItemView& model,
                                                      const std::string& name) {
  struct Drawn {
    Sketch sketch;
    std::shared_ptr<engine::Texture> picture;
  };
  // Every engine of the process (balancing runs on many threads) draws from the same models.
  static std::mutex mutex;
  static std::vector<Drawn> drawn;
  Sketch sketch = SketchOf(model, name);
  const std::lock_guard<std::mutex> lock(mutex);
  for (const Drawn& known : drawn) {
    if (known.sketch == sketch) {
      return known.picture;
    }
  }
  auto picture = DrawSketch(sketch);
  drawn.push_back(Drawn{std::move(sketch), picture});
  return picture;
}

}  // namespace content
