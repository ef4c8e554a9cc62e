#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/gl/font_atlas.hpp"
#include "platform/gl/gl_overlay.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/gl/gl_ui_renderer.hpp"
#include "platform/gl/resolution_scale.hpp"

namespace gl {

// The draw sequence every windowed backend calls in the engine's draw phase: the scene (at the
// resolution scale's share of the picture), then the interface and the app's overlay over it at
// full resolution, in one pass of the text-and-quad renderer with the one font atlas.
class FrameDrawer {
 public:
  // Fills the overlay for the frame being drawn; size is the picture's size in pixels.
  using OverlayWriter = std::function<void(GlOverlay& overlay, glm::ivec2 size)>;

  // Needs a current OpenGL context. fontFile empty: no interface and no overlay. Throws
  // std::runtime_error when the shaders or the font fail.
  FrameDrawer(const std::filesystem::path& fontFile, ResolutionScale::Measure measure);
  // With the font's atlas already made (it needs no context, so it can be baked while the
  // window opens); null: no interface and no overlay.
  FrameDrawer(std::unique_ptr<FontAtlas> font, ResolutionScale::Measure measure);

  void Draw(glm::ivec2 size);

  void SetOverlayWriter(OverlayWriter writer) { _overlayWriter = std::move(writer); }
  GlRenderer& Renderer() { return *_renderer; }
  // Null without a font.
  GlUiRenderer* Ui() { return _ui.get(); }
  ResolutionScale& Scale() { return _scale; }
  const ResolutionScale& Scale() const { return _scale; }

 private:
  std::unique_ptr<GlRenderer> _renderer;
  std::unique_ptr<FontAtlas> _font;
  std::unique_ptr<GlUiRenderer> _ui;
  std::unique_ptr<GlOverlay> _overlay;
  OverlayWriter _overlayWriter;
  ResolutionScale _scale;
};

}  // namespace gl
