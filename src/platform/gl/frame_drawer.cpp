/*
 * Draws a frame in a fixed order: the scene first, then, where there is a font, the interface
 * together with an overlay that the writer fills again for each frame.
 */
#include "platform/gl/frame_drawer.hpp"

namespace gl {

FrameDrawer::FrameDrawer(const std::filesystem::path& fontFile, ResolutionScale::Measure measure)
    : FrameDrawer(fontFile.empty() ? nullptr : std::make_unique<FontAtlas>(fontFile), measure) {}

FrameDrawer::FrameDrawer(std::unique_ptr<FontAtlas> font, ResolutionScale::Measure measure)
    : _renderer(std::make_unique<GlRenderer>()), _font(std::move(font)), _scale(measure) {
  if (_font) {
    _ui = std::make_unique<GlUiRenderer>(*_font);
    _overlay = std::make_unique<GlOverlay>(*_font);
  }
}

void FrameDrawer::Draw(glm::ivec2 size) {
  _renderer->Render(size, _scale.Scale());
  if (!_ui) {
    return;
  }
  // Cleared even without a writer, so an earlier frame's quads do not come back.
  _overlay->Clear();
  if (_overlayWriter) {
    _overlayWriter(*_overlay, size);
  }
  _ui->Render(size, _overlay.get());
}

}  // namespace gl
