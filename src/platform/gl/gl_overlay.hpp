#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/font_atlas.hpp"

namespace gl {

enum class TextAlign { Left, Center, Right };

// One rectangle of the overlay in screen pixels, with its place in the font's atlas.
struct OverlayQuad {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uvMin;  // top left of the atlas area
  glm::vec2 uvMax;
  glm::vec4 color;
};

// What the app writes over the interface each frame, in screen pixels (origin bottom left):
// text in the interface's font and filled rectangles. Filled anew every frame; the interface's
// renderer draws it last, from the same atlas. Storage is kept between frames.
class GlOverlay {
 public:
  explicit GlOverlay(const FontAtlas& font) : _font(font) { _quads.reserve(512); }

  void Clear() { _quads.clear(); }
  // position is where the baseline starts (Left), is centred (Center) or ends (Right).
  void AddText(std::string_view text, glm::vec2 position, float pixelHeight, const glm::vec4& color,
               TextAlign align = TextAlign::Left);
  void AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
  float Measure(std::string_view text, float pixelHeight) const {
    return _font.Measure(text, pixelHeight);
  }
  const std::vector<OverlayQuad>& Quads() const { return _quads; }

 private:
  const FontAtlas& _font;
  std::vector<OverlayQuad> _quads;
};

}  // namespace gl
