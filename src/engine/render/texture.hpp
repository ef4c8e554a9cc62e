#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TextureWrap : uint8_t { Repeat, Clamp };
enum class TextureFilter : uint8_t { Point, Bilinear };

// An RGBA picture of 8 bits per channel, rows from the bottom up. Shared between materials
// (std::shared_ptr).
class Texture {
 public:
  // Filled with white.
  Texture(std::string name, int width, int height);

  const std::string& Name() const { return _name; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap) { _wrap = wrap; }
  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter) { _filter = filter; }
  // Whether a minified picture blends the two nearest of its smaller copies, or reads the one
  // nearest: a picture nearly always drawn larger than it is loses nothing by the latter, and
  // a software rasteriser samples it at four fifths of the cost.
  bool BlendsMipLevels() const { return _blendsMipLevels; }
  void SetBlendsMipLevels(bool blends) {
    _blendsMipLevels = blends;
    ++_version;
  }

  // Channels from 0 to 1; coordinates outside the picture are clamped.
  glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const glm::vec4& color);
  void Fill(const glm::vec4& color);
  // width × height × 4 bytes.
  const std::vector<uint8_t>& Pixels() const { return _pixels; }
  // Grows on every change, so a backend knows when to upload again.
  uint64_t Version() const { return _version; }

 private:
  size_t Offset(int x, int y) const;

  std::string _name;
  int _width;
  int _height;
  TextureWrap _wrap = TextureWrap::Repeat;
  TextureFilter _filter = TextureFilter::Bilinear;
  bool _blendsMipLevels = true;
  std::vector<uint8_t> _pixels;
  uint64_t _version = 0;
};

}  // namespace engine
