/*
 * Draws pictures of item models on the CPU, one triangle at a time, into square textures. Drawer
 * turns a picture name into a function that holds the model and the screen colour; calling it with
 * a look leads to Shared. There SketchOf copies all that affects the picture into a Sketch, which
 * is compared with the sketches drawn before under a process-wide lock, and DrawSketch runs only
 * for a new one. Draw takes the same path but neither looks for a kept picture nor keeps its own.
 */
#include "content/materials/hint_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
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
// In pixels on each side, so the larger extent of a model fills 128 - 2 * 8 = 112 pixels.
constexpr int kMargin = 8;

// The scanner looks down on an item: X runs right to left across its screen, Z from bottom to
// top, and its view runs along -Y. The picture shows the same plane the same way round.
constexpr int kAcross = 0;
constexpr int kUp = 2;

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies. For a = (0, 0), b = (4, 0) and p = (0, 2) it is 4 * 2 - 0 * 0 = 8.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The pattern of a look, copied out of its material's main texture.
struct Pattern {
  int width = 0;
  int height = 0;
  // Four bytes a pixel, row after row. Empty when the look has no main texture, which Texel reads
  // as plain white.
  std::vector<uint8_t> pixels;
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};
  bool point = false;
  bool repeat = true;
};

// Everything a picture is drawn from, copied out of the model and its look: two equal sketches
// give equal pictures.
struct Sketch {
  // Goes into the texture that is made, so two names with the same shape and look still get a
  // picture each.
  std::string name;
  bool hasMesh = false;
  glm::vec3 low{0.0f};
  glm::vec3 size{0.0f};
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;
  std::vector<engine::SubMesh> subMeshes;
  std::vector<glm::vec4> colors;  // one a sub-mesh
  // Only red, green and blue reach the picture, but a different alpha still makes a different
  // sketch.
  glm::vec4 screen{0.0f};
  Pattern pattern;
};

// The empty case is settled first because data() of an empty vector may be null, which memcmp must
// not be given. Bytes that differ without changing a value only cost a second drawing, never a
// wrong match.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to the same NaN, so a sketch holding
// one is still found again.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Bit for bit, so an equal sketch can never draw differently.
bool operator==(const Sketch& a, const Sketch& b) {
  return a.name == b.name && a.hasMesh == b.hasMesh && SameBits(a.low, b.low) &&
         SameBits(a.size, b.size) && SameBytes(a.vertices, b.vertices) &&
         SameBytes(a.normals, b.normals) && SameBytes(a.uvs, b.uvs) &&
         SameBytes(a.indices, b.indices) && SameBytes(a.subMeshes, b.subMeshes) &&
         SameBytes(a.colors, b.colors) && SameBits(a.screen, b.screen) &&
         a.pattern.width == b.pattern.width && a.pattern.height == b.pattern.height &&
         SameBytes(a.pattern.pixels, b.pattern.pixels) &&
         SameBits(a.pattern.scale, b.pattern.scale) &&
         SameBits(a.pattern.offset, b.pattern.offset) && a.pattern.point == b.pattern.point &&
         a.pattern.repeat == b.pattern.repeat;
}

// Without a main texture the defaults stay: no pixels, so the pattern leaves the colour as it is.
Pattern PatternOf(const engine::Material& look) {
  Pattern pattern;
  const std::shared_ptr<engine::Texture> texture = look.GetTexture("_MainTex");
  if (texture == nullptr) {
    return pattern;
  }
  pattern.width = texture->Width();
  pattern.height = texture->Height();
  pattern.pixels = texture->Pixels();
  pattern.scale = look.GetTextureScale("_MainTex");
  pattern.offset = look.GetTextureOffset("_MainTex");
  pattern.point = texture->Filter() == engine::TextureFilter::Point;
  pattern.repeat = texture->Wrap() == engine::TextureWrap::Repeat;
  return pattern;
}

Sketch SketchOf(const Game::BoxItemView& model, const std::string& name,
                const engine::Material* look, const glm::vec4& screen) {
  Sketch sketch;
  sketch.name = name;
  sketch.screen = screen;
  const engine::MeshRenderer* renderer = model.MeshRenderer();
  // With no mesh the sketch holds just the name and the screen, and DrawSketch gives the bare
  // background.
  if (renderer == nullptr || renderer->GetMesh() == nullptr) {
    return sketch;
  }
  const engine::Mesh& mesh = *renderer->GetMesh();
  sketch.hasMesh = true;
  sketch.low = mesh.LocalBounds().Min();
  sketch.size = mesh.LocalBounds().Size();
  sketch.vertices = mesh.Vertices();
  sketch.normals = mesh.Normals();
  sketch.uvs = mesh.Uvs();
  sketch.indices = mesh.Indices();
  sketch.subMeshes = mesh.SubMeshes();
  if (look != nullptr) {
    sketch.pattern = PatternOf(*look);
  }
  // One colour is pushed for each sub-mesh, as DrawSketch looks colours up by the sub-mesh's
  // index.
  for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
    if (look != nullptr) {
      // The scanner gives every part of an item the one material.
      sketch.colors.push_back(look->Color());
      continue;
    }
    // When there are fewer materials than sub-meshes, the last one serves the rest: three
    // sub-meshes with two materials take 0, 1 and 1. An empty material slot draws white.
    const auto& material = renderer->SharedMaterial(std::min(slot, renderer->MaterialCount() - 1));
    sketch.colors.push_back(material ? material->Color() : glm::vec4(1.0f));
  }
  return sketch;
}

// Reads the pattern at a texture coordinate, after the look's scale and offset: the nearest texel
// for a point filter, otherwise a blend of the four around it.
glm::vec4 Texel(const Pattern& pattern, glm::vec2 uv) {
  if (pattern.pixels.empty()) {
    return glm::vec4(1.0f);
  }
  uv = uv * pattern.scale + pattern.offset;
  const glm::vec2 size(static_cast<float>(pattern.width), static_cast<float>(pattern.height));
  auto at = [&](int x, int y) {
    if (pattern.repeat) {
      // The remainder of a negative number is negative in C++, so the width is added before a
      // second remainder: for x = -1 and width 8, -1 + 8 = 7, the last column.
      x = ((x % pattern.width) + pattern.width) % pattern.width;
      y = ((y % pattern.height) + pattern.height) % pattern.height;
    } else {
      x = std::clamp(x, 0, pattern.width - 1);
      y = std::clamp(y, 0, pattern.height - 1);
    }
    const size_t o =
        (static_cast<size_t>(y) * static_cast<size_t>(pattern.width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pattern.pixels[o], pattern.pixels[o + 1], pattern.pixels[o + 2],
                     pattern.pixels[o + 3]) /
           255.0f;
  };
  // Texel centres lie at half steps, so half a texel is taken off to make whole numbers fall on
  // centres. With width 8, u = 0.5 gives 3.5, halfway between texels 3 and 4.
  const glm::vec2 p = uv * size - 0.5f;
  if (pattern.point) {
    // Adding the half back gives the texel that contains the point: u = 0.3 with width 8 is 2.4,
    // so texel 2.
    return at(static_cast<int>(std::floor(p.x + 0.5f)), static_cast<int>(std::floor(p.y + 0.5f)));
  }
  const glm::vec2 base = glm::floor(p);
  const glm::vec2 f = p - base;
  const int x = static_cast<int>(base.x);
  const int y = static_cast<int>(base.y);
  return glm::mix(glm::mix(at(x, y), at(x + 1, y), f.x),
                  glm::mix(at(x, y + 1), at(x + 1, y + 1), f.x), f.y);
}

// The scanner's see-through shading of one fragment: the colour lit by its pattern, a rim where
// the body turns away from the view, and an opacity that grows with both.
glm::vec4 XRayFragment(const glm::vec4& color, const glm::vec4& texel, const glm::vec3& normal) {
  // The view runs along Y, so this is 1 for a face square to it and 0 for one seen edge-on. The
  // absolute value shades back faces like front ones.
  const float facing = std::abs(glm::dot(normal, glm::vec3(0.0f, 1.0f, 0.0f)));
  const float rim = (1.0f - facing) * (1.0f - facing);
  // A black texel still leaves half the colour. At a full rim a channel of 0.5 under a white texel
  // becomes 0.5 + 0.5 * 0.8 = 0.9; sums above 1 are cut off below.
  const glm::vec3 rgb =
      glm::vec3(color) * (0.5f + 0.5f * glm::vec3(texel)) + glm::vec3(color) * rim * 0.8f;
  const float alpha = std::clamp(color.a * texel.a + rim * 0.3f, 0.0f, 1.0f);
  return glm::vec4(glm::min(rgb, glm::vec3(1.0f)), alpha);
}

// Projects each triangle onto the picture, finds the pixels whose centres it covers and blends its
// shading over what is there. There is no depth test, so the order of the indices decides what
// lies over what.
std::shared_ptr<engine::Texture> DrawSketch(const Sketch& sketch) {
  constexpr int kSize = HintPictures::kSize;
  auto picture = std::make_shared<engine::Texture>(sketch.name, kSize, kSize);
  // Blending is done in floats here and written to the texture once at the end, so layers do not
  // add up rounding errors from stored pixels.
  std::vector<glm::vec3> canvas(static_cast<size_t>(kSize * kSize), glm::vec3(sketch.screen));
  const float span = std::max(sketch.size[kAcross], sketch.size[kUp]);
  // A model with no extent in either direction would divide by zero in the scale, so it leaves the
  // background alone.
  if (sketch.hasMesh && span > 0.0f) {
    // Fit the larger extent into the picture inside its margin, centred on the other one.
    const float scale = static_cast<float>(kSize - 2 * kMargin) / span;
    // For a model 2 across and 1 up, the scale is 112 / 2 = 56 and the offsets are 0.5 * (128 -
    // 112) = 8 and 0.5 * (128 - 56) = 36.
    const glm::vec2 offset(0.5f * (kSize - sketch.size[kAcross] * scale),
                           0.5f * (kSize - sketch.size[kUp] * scale));
    const glm::vec3 high = sketch.low + sketch.size;
    // Measuring from the high corner turns both axes round: pixel x grows as X falls and pixel y
    // grows as Z falls. The height Y is dropped.
    auto project = [&](const glm::vec3& p) {
      return glm::vec2((high[kAcross] - p[kAcross]) * scale, (high[kUp] - p[kUp]) * scale) + offset;
    };
    const auto& v = sketch.vertices;
    const auto& indices = sketch.indices;
    // Normals and texture coordinates are read by vertex index, so they are used only when there
    // is one for each vertex. Otherwise the face's own normal and the coordinate (0, 0) stand in.
    const bool smooth = sketch.normals.size() == v.size();
    const bool mapped = sketch.uvs.size() == v.size();
    // See-through: every face, front or back, blends over what is drawn, in the order the
    // scanner draws them.
    for (size_t slot = 0; slot < sketch.subMeshes.size(); ++slot) {
      const engine::SubMesh& sub = sketch.subMeshes[slot];
      const glm::vec4 color = sketch.colors[slot];
      // Indices that do not make a whole triangle at the end are left out: with a count of 7,
      // triangles start at 0 and 3 only.
      for (uint32_t i = sub.indexStart; i + 2 < sub.indexStart + sub.indexCount; i += 3) {
        const uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        const glm::vec2 a = project(v[ia]), b = project(v[ib]), c = project(v[ic]);
        // The sign is kept: dividing by it below makes the weights of an inside point positive for
        // either winding. A triangle seen edge-on covers nothing and would divide by nearly zero,
        // so it is skipped.
        const float area = Edge(a, b, c);
        if (std::abs(area) < 1e-6f) {
          continue;
        }
        const glm::vec3 flat = glm::normalize(glm::cross(v[ib] - v[ia], v[ic] - v[ia]));
        // Only the pixels of the triangle's bounding box are tried, cut to the picture so that the
        // canvas index stays in range.
        const int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
        const int x1 = std::min(kSize - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
        const int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
        const int y1 = std::min(kSize - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
        for (int y = y0; y <= y1; ++y) {
          for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Each weight is the share of the area opposite its corner. For a = (0, 0), b = (4,
            // 0), c = (0, 4) and the pixel centre (0.5, 0.5), the area is 16, wa = 12 / 16 = 0.75,
            // wb = 2 / 16 = 0.125 and wc = 0.125.
            const float wa = Edge(b, c, p) / area;
            const float wb = Edge(c, a, p) / area;
            const float wc = 1.0f - wa - wb;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
              continue;
            }
            glm::vec3 normal = flat;
            if (smooth) {
              const glm::vec3 n =
                  wa * sketch.normals[ia] + wb * sketch.normals[ib] + wc * sketch.normals[ic];
              // Normals that point against each other can cancel out, and normalizing a vector of
              // no length would give NaN.
              normal = glm::length(n) > 1e-6f ? glm::normalize(n) : flat;
            }
            const glm::vec2 uv =
                mapped ? wa * sketch.uvs[ia] + wb * sketch.uvs[ib] + wc * sketch.uvs[ic]
                       : glm::vec2(0.0f);
            const glm::vec4 fragment = XRayFragment(color, Texel(sketch.pattern, uv), normal);
            glm::vec3& under = canvas[static_cast<size_t>(y * kSize + x)];
            // An opacity of 0.85 keeps 0.15 of what was there, so overlapping parts come out
            // denser.
            under = glm::mix(under, glm::vec3(fragment), fragment.a);
          }
        }
      }
    }
  }
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      picture->SetPixel(x, y, glm::vec4(canvas[static_cast<size_t>(y * kSize + x)], 1.0f));
    }
  }
  return picture;
}

}  // namespace

Game::HintImageDrawer HintPictures::Drawer(const std::string& name) const {
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix. The rest of the name then gets the item prefix: "hints/knife" looks for "items/knife".
  if (name.rfind(kHintPrefix, 0) != 0) {
    return {};
  }
  const engine::Ref<Game::BoxItemView> model =
      _models.FindItem(kItemPrefix + name.substr(std::char_traits<char>::length(kHintPrefix)));
  if (!model) {
    return {};
  }
  // The screen colour is copied, so a later SetScreen does not reach a drawer already handed out.
  // Nothing of this object is captured, and the model is asked for again at each call because it
  // may be gone by then.
  return [model, name, screen = _screen](const std::shared_ptr<engine::Material>& look) {
    const Game::BoxItemView* drawn = model.Get();
    return drawn == nullptr ? nullptr : Shared(*drawn, name, look.get(), screen);
  };
}

void HintPictures::FillLookup(AssetLookup& lookup) const {
  lookup.picture = [this](const std::string& name) { return Drawer(name); };
}

std::shared_ptr<engine::Texture> HintPictures::Draw(const Game::BoxItemView& model,
                                                    const std::string& name,
                                                    const engine::Material* look,
                                                    const glm::vec4& screen) {
  return DrawSketch(SketchOf(model, name, look, screen));
}

std::shared_ptr<engine::Texture> HintPictures::Shared(const Game::BoxItemView& model,
                                                      const std::string& name,
                                                      const engine::Material* look,
                                                      const glm::vec4& screen) {
  struct Drawn {
    Sketch sketch;
    std::shared_ptr<engine::Texture> picture;
  };
  // Every engine of the process (balancing runs on many threads) draws from the same models.
  static std::mutex mutex;
  static std::vector<Drawn> drawn;
  // Copied before the lock is taken, so threads wait for each other only while comparing and
  // drawing.
  Sketch sketch = SketchOf(model, name, look, screen);
  // Held through the drawing too, so two threads that want the same new picture cannot both draw
  // it.
  const std::lock_guard<std::mutex> lock(mutex);
  for (const Drawn& known : drawn) {
    if (known.sketch == sketch) {
      return known.picture;
    }
  }
  // Drawn before the sketch is moved into the list, which leaves it empty. Entries are never
  // removed, so a picture stays for the life of the process.
  auto picture = DrawSketch(sketch);
  drawn.push_back(Drawn{std::move(sketch), picture});
  return picture;
}

}  // namespace content
