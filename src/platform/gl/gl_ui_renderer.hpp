#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/font_atlas.hpp"
#include "platform/gl/gl_overlay.hpp"
#include "platform/gl/gl_program.hpp"
#include "platform/gl/gl_texture_cache.hpp"
#include "uikit/focus_navigator.hpp"
#include "uikit/rich_text.hpp"
#include "uikit/text_layout.hpp"
#include "uikit/ui_draw_list.hpp"

namespace gl {

// The one text-and-quad renderer (within what OpenGL ES 3.0 also has), with the one font atlas:
// over the scene it draws first the world-space labels, seen through the main camera, then
// every screen-space canvas in drawing order, then the app's overlay. Pictures and text share
// one program and one vertex buffer; a draw call is made where the picture's texture changes.
// Storage is kept between frames, so a frame allocates nothing.
//
// Implemented: pictures (textured or plain), labels with alignment, line breaks and the size
// tag, canvas-group opacity, world-space labels. Not implemented: rotation of UI elements (only
// position and scale), word wrapping, masks.
class GlUiRenderer {
 public:
  // Needs a current OpenGL context; the font outlives the renderer.
  explicit GlUiRenderer(const FontAtlas& font);
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  // Draws into the bound framebuffer; the overlay (if any) over everything else.
  void Render(glm::ivec2 targetSize, const GlOverlay* overlay = nullptr);
  // The keyboard's or gamepad's focus, drawn as a ring over the canvases; none draws nothing.
  void SetFocus(std::optional<uikit::FocusBox> focus) { _focus = focus; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    float picture;  // 1: colour from the picture texture, 0: coverage from the font
  };
  struct Batch {
    size_t first;
    size_t count;
    unsigned texture;
  };
  void AddWorldLabels(glm::ivec2 size);
  void AddFocusRing(const uikit::FocusBox& box, glm::ivec2 size);
  void AddItem(const uikit::UiDrawItem& item);
  void AddText(std::string_view text, const std::vector<uikit::TextRun>& runs,
               const uikit::TextBox& box, const glm::vec4& color);
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
               const glm::vec4& color, float picture, unsigned texture);

  const FontAtlas& _font;
  GlProgram _program;
  GlTextureCache _textures;
  int _screenUniform = -1;
  int _atlasUniform = -1;
  int _pictureUniform = -1;
  unsigned _atlas = 0;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  size_t _bufferCapacity = 0;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  uikit::UiDrawList _list;
  std::optional<uikit::FocusBox> _focus;
};

}  // namespace gl
