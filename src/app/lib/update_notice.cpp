/*
 * Draws a two-line text band at the bottom of the screen. Write fetches and parses the text once,
 * then asks LayoutFor for fresh boxes on each call, so a resize or a changed inset takes effect at
 * once.
 */
#include "app/lib/update_notice.hpp"

#include <algorithm>

#include "game/ui/ui_text.hpp"

namespace app {
namespace {

const glm::vec4 kBand(0.07f, 0.09f, 0.11f, 0.85f);
const glm::vec4 kText(1.0f, 0.84f, 0.30f, 1.0f);

}  // namespace

UpdateNotice::Layout UpdateNotice::LayoutFor(glm::ivec2 size, float bottomInset) {
  const glm::vec2 screen(size);
  // The tighter side decides the scale: 1080 by 1920 gives min(2.0, 2.0) = 2, so a 32 pixel
  // margin, while 540 by 1920 gives min(2.0, 1.0) = 1 and a margin of 16.
  const float unit = std::min(screen.y / 960.0f, screen.x / 540.0f);
  const float pixels = std::max(20.0f * unit, uikit::kMinTextPixels);
  const float margin = 16.0f * unit;
  const float height = 2.0f * pixels * uikit::kLineHeight;
  const float pad = 4.0f * unit;
  Layout layout;
  layout.text.min = glm::vec2(margin, bottomInset + pad);
  layout.text.max = glm::vec2(screen.x - margin, bottomInset + pad + height);
  layout.text.fontSize = pixels;
  layout.text.unitScale = 1.0f;
  layout.bandMin = glm::vec2(0.0f, bottomInset);
  layout.bandMax = glm::vec2(screen.x, layout.text.max.y + pad);
  return layout;
}

std::string UpdateNotice::Text() {
  return Game::UiText("update_ready");
}

void UpdateNotice::Write(gl::GlOverlay& overlay, glm::ivec2 size, float bottomInset) {
  if (_text.empty()) {
    _text = Text();
    uikit::ParseRichText(_text, false, _runs);
  }
  const Layout layout = LayoutFor(size, bottomInset);
  overlay.AddRect(layout.bandMin, layout.bandMax, kBand);
  uikit::LayoutText(
      _text, _runs, layout.text,
      [&](std::string_view piece, float pixels) { return overlay.Measure(piece, pixels); },
      [&](std::string_view piece, glm::vec2 pen, float pixels) {
        overlay.AddText(piece, pen, pixels, kText, gl::TextAlign::Left);
      });
}

}  // namespace app
