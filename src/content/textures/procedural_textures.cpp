/*
 * Draws the game's textures from formulas. Each Draw function hands Make a shade function from (u,
 * v) to a colour, and Make runs it for each texel. The public methods keep each result in a
 * function-local static, so drawing happens on the first request and later calls share the same
 * texture. ByName maps the names used in data to those methods.
 */
#include "content/textures/procedural_textures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Shades are sampled at texel centres, hence the half: with a width of 32 the first u is 0.5 / 32
// = 0.0156, and neither 0 nor 1 is ever passed.
template <class Shade>
std::shared_ptr<engine::Texture> Make(const char* name, int width, int height, Shade shade) {
  auto texture = std::make_shared<engine::Texture>(name, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
      texture->SetPixel(x, y, shade(u, v));
    }
  }
  return texture;
}

std::shared_ptr<engine::Texture> DrawBelt() {
  return Make("belt", 32, 64, [](float u, float v) {
    // Four ribs per tile, a little lighter at their crest; darker edges where the belt bends.
    const float rib = std::pow(std::abs(std::sin(v * 4.0f * kPi)), 6.0f);
    const float edge = u < 0.06f || u > 0.94f ? 0.6f : 1.0f;
    // Brightness runs from 0.3 in the grooves to 0.44 on a crest, and from 0.18 to 0.264 on the
    // edges. The sine is zero at v = 0 and v = 1, so repeats join without a seam.
    const float g = (0.3f + 0.14f * rib) * edge;
    return glm::vec4(g, g * 0.97f, g * 0.94f, 1.0f);
  });
}

// The X-ray views stretch these few texels over hundreds of pixels: one level of the chain is
// enough.
std::shared_ptr<engine::Texture> DrawXRayBands() {
  auto texture = Make("xray_bands", 4, 64, [](float, float v) {
    // Four whole waves fit in the height, 16 texels each, so the pattern repeats seamlessly.
    // Colour and alpha both swing between 0.55 and 1.
    const float band = 0.5f + 0.5f * std::sin(v * 8.0f * kPi);
    const float level = 0.55f + 0.45f * band;
    return glm::vec4(level, level, level, 0.55f + 0.45f * band);
  });
  texture->SetBlendsMipLevels(false);
  return texture;
}

std::shared_ptr<engine::Texture> DrawXRayScan() {
  auto texture = Make("xray_scan", 4, 64, [](float, float v) {
    const float d = std::abs(v - 0.5f);
    // A narrow bell around the middle: 1 at the centre, about 0.22 at a distance of 0.05 and
    // almost nothing at 0.1. Alpha fades with the colour, which leaves the rest clear.
    const float glow = std::exp(-d * d * 600.0f);
    return glm::vec4(glm::vec3(glow), glow);
  });
  texture->SetBlendsMipLevels(false);
  return texture;
}

std::shared_ptr<engine::Texture> DrawDenyHatch() {
  auto texture = Make("deny_hatch", 32, 32, [](float u, float v) {
    // The stripes repeat every 0.25 of u + v, which is 8 texels along a row: 4 white, then 4 dim.
    // As 1 is a multiple of 0.25, the tiles join up; the point filter below keeps the edges hard.
    const float s = std::fmod(u + v, 0.25f) / 0.25f;
    const bool stripe = s < 0.5f;
    return stripe ? glm::vec4(1.0f) : glm::vec4(0.35f, 0.35f, 0.35f, 0.75f);
  });
  texture->SetFilter(engine::TextureFilter::Point);
  return texture;
}

std::shared_ptr<engine::Texture> DrawFloorTiles() {
  return Make("floor_tiles", 64, 64, [](float u, float v) {
    // Outer grout is drawn on the low sides only, because the next repeat of the texture supplies
    // the line on the high sides.
    const bool grout = u < 0.04f || v < 0.04f;
    // Two tones in a checker keep the floor from looking flat.
    const bool dark = (u < 0.5f) != (v < 0.5f);
    const bool groutInner = std::abs(u - 0.5f) < 0.02f || std::abs(v - 0.5f) < 0.02f;
    if (grout || groutInner) {
      return glm::vec4(0.62f, 0.55f, 0.47f, 1.0f);
    }
    return dark ? glm::vec4(0.86f, 0.78f, 0.66f, 1.0f) : glm::vec4(0.92f, 0.86f, 0.75f, 1.0f);
  });
}

std::shared_ptr<engine::Texture> DrawWarningStripes() {
  return Make("warning_stripes", 32, 32, [](float u, float v) {
    // One yellow and one dark stripe take 8 texels each along a row, and the period of 0.5 fits
    // twice into the tile, so it repeats without a break.
    const bool yellow = std::fmod(u + v, 0.5f) < 0.25f;
    return yellow ? glm::vec4(0.98f, 0.78f, 0.16f, 1.0f) : glm::vec4(0.12f, 0.11f, 0.1f, 1.0f);
  });
}

// Signed distance to a thick line from a to b, negative inside. h is the nearest point's place
// along the line, clamped to its ends; a and b must differ, or the division is by zero.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  const glm::vec2 ab = b - a;
  const float h = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - a - h * ab) - r;
}

// Signed distance to a box whose half size includes the rounding, so r softens the corners without
// making the box larger. It must not exceed the smaller half side.
float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float r) {
  const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

std::shared_ptr<engine::Texture> DrawHand() {
  // A pointing hand in a sleeve, drawn from distances to its parts: light skin inside a dark
  // outline, so it reads over the bright and the dark parts of the screen alike.
  return Make("hand", 128, 128, [](float u, float v) {
    const glm::vec2 p(u, v);
    const float sleeve = RoundedBox(p, {0.56f, 0.1f}, {0.17f, 0.08f}, 0.03f);
    // The minimum of two distances is the distance to their union, so the parts merge into one
    // skin shape and the outline follows the whole.
    float skin = Capsule(p, {0.45f, 0.5f}, {0.45f, 0.88f}, 0.075f);
    skin = std::min(skin, RoundedBox(p, {0.55f, 0.33f}, {0.19f, 0.15f}, 0.09f));
    skin = std::min(skin, Capsule(p, {0.58f, 0.47f}, {0.62f, 0.47f}, 0.075f));
    skin = std::min(skin, Capsule(p, {0.68f, 0.43f}, {0.71f, 0.4f}, 0.07f));
    skin = std::min(skin, Capsule(p, {0.38f, 0.3f}, {0.25f, 0.46f}, 0.065f));
    const float shape = std::min(skin, sleeve);
    const float pixel = 1.0f / 128.0f;
    // Alpha falls from 1 to 0 across one texel centred on the contour, which smooths the edge.
    const float alpha = glm::clamp(0.5f - shape / pixel, 0.0f, 1.0f);
    // The outline lies inside the shape, 0.028 * 128 or about 3.6 texels wide.
    const bool edge = shape > -0.028f;
    const glm::vec3 fill =
        sleeve < skin ? glm::vec3(0.22f, 0.46f, 0.86f) : glm::vec3(1.0f, 0.86f, 0.72f);
    return glm::vec4(edge ? glm::vec3(0.12f, 0.09f, 0.08f) : fill, alpha);
  });
}

}  // namespace

// A static local is initialised once even when threads race for it; the others wait until the
// drawing is done. The methods below rely on the same rule.
std::shared_ptr<engine::Texture> ProceduralTextures::Hand() {
  static const std::shared_ptr<engine::Texture> texture = DrawHand();
  return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::Belt() {
  static const std::shared_ptr<engine::Texture> texture = DrawBelt();
  return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::XRayBands() {
  static const std::shared_ptr<engine::Texture> texture = DrawXRayBands();
  return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::XRayScan() {
  static const std::shared_ptr<engine::Texture> texture = DrawXRayScan();
  return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::DenyHatch() {
  static const std::shared_ptr<engine::Texture> texture = DrawDenyHatch();
  return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::FloorTiles() {
  static const std::shared_ptr<engine::Texture> texture = DrawFloorTiles();
  return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::WarningStripes() {
  static const std::shared_ptr<engine::Texture> texture = DrawWarningStripes();
  return texture;
}

// Names must match exactly. The hand has no name here and is reached only through Hand().
std::shared_ptr<engine::Texture> ProceduralTextures::ByName(std::string_view name) {
  if (name == "belt") {
    return Belt();
  }
  if (name == "xray_bands") {
    return XRayBands();
  }
  if (name == "xray_scan") {
    return XRayScan();
  }
  if (name == "deny_hatch") {
    return DenyHatch();
  }
  if (name == "floor_tiles") {
    return FloorTiles();
  }
  if (name == "warning_stripes") {
    return WarningStripes();
  }
  return nullptr;
}

}  // namespace content
