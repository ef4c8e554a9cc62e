/*
 * Collects text and filled rectangles as quads in one list; a rectangle uses the same atlas point
 * for both corners, so it needs no texture of its own.
 */
#include "platform/gl/gl_overlay.hpp"

namespace gl {

void GlOverlay::AddText(std::string_view text, glm::vec2 position, float pixelHeight,
                        const glm::vec4& color, TextAlign align) {
  if (align != TextAlign::Left) {
    const float width = _font.Measure(text, pixelHeight);
    // Text 100 pixels wide at x = 400 starts at 350 when centred, at 300 when right aligned.
    position.x -= align == TextAlign::Center ? width * 0.5f : width;
  }
  _font.Layout(text, position, pixelHeight, [&](const GlyphQuad& q) {
    _quads.push_back(OverlayQuad{q.min, q.max, q.uvMin, q.uvMax, color});
  });
}

void GlOverlay::AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
  const glm::vec2 uv = _font.SolidUv();
  _quads.push_back(OverlayQuad{min, max, uv, uv, color});
}

}  // namespace gl
