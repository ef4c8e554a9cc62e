/*
 * Holds pixels in one byte array, four bytes each, and converts to and from float channels on
 * access. GetPixel and SetPixel find their bytes through Offset, and SetPixel and Fill raise the
 * version once per call.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
uint8_t ToByte(float channel) {
  // Rounds to the nearest byte: 0.5 becomes 128, where a plain cast would give 127.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)), _width(width), _height(height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("texture \"" + _name + "\" needs a positive size");
  }
  _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
}

size_t Texture::Offset(int x, int y) const {
  // These limits are in order because the constructor rejects sizes below 1. In a picture 4 wide,
  // (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  return (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  const size_t o = Offset(x, y);
  return glm::vec4(_pixels[o], _pixels[o + 1], _pixels[o + 2], _pixels[o + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
  const size_t o = Offset(x, y);
  for (int c = 0; c < 4; ++c) {
    _pixels[o + static_cast<size_t>(c)] = ToByte(color[c]);
  }
  ++_version;
}

void Texture::Fill(const glm::vec4& color) {
  for (size_t o = 0; o < _pixels.size(); o += 4) {
    for (int c = 0; c < 4; ++c) {
      _pixels[o + static_cast<size_t>(c)] = ToByte(color[c]);
    }
  }
  ++_version;
}

}  // namespace engine
