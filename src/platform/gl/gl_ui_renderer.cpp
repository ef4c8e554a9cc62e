/*
 * Draws the interface over the finished scene: labels placed in the world, then canvases, the
 * focus ring and an optional overlay. Render first turns all of these into quads in one vertex
 * list, in pixels from the bottom left, and groups neighbouring quads with the same texture into
 * batches. Then it uploads the list once and draws the batches in order. There is no depth test,
 * so whatever is added later covers what came before.
 */
#include "platform/gl/gl_ui_renderer.hpp"

#include <algorithm>

#include "platform/gl/gl_api.hpp"

#include <cmath>

#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/world_label.hpp"

namespace gl {
namespace {

// Maps pixels to clip space: on an 800 x 600 screen (0, 0) becomes (-1, -1), the bottom left, and
// (400, 300) becomes the centre.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPicture;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vPicture;
void main() {
  vUv = aUv;
  vColor = aColor;
  vPicture = aPicture;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Both textures are sampled at the same coordinates and vPicture chooses the result: 1 for a
// picture tinted by the colour, 0 for a glyph, whose atlas value only scales the alpha. That is
// why text can sit in a batch with any picture bound.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vPicture;
uniform sampler2D uAtlas;
uniform sampler2D uPicture;
layout(location = 0) out vec4 outColor;
void main() {
  vec4 picture = texture(uPicture, vUv);
  float coverage = texture(uAtlas, vUv).r;
  outColor = vPicture > 0.5 ? vColor * picture : vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace

GlUiRenderer::GlUiRenderer(const FontAtlas& font)
    : _font(font), _program("ui", kVertex, kFragment) {
  _screenUniform = _program.Uniform("uScreen");
  _atlasUniform = _program.Uniform("uAtlas");
  _pictureUniform = _program.Uniform("uPicture");
  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  // The atlas has one byte per pixel, and OpenGL would otherwise expect rows padded to four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, _font.Pixels().data());
  // Only level 0 exists, so the filter must not ask for smaller levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  // The vertex array records each attribute together with the buffer bound at that moment, so the
  // buffer must be bound before the pointers are set. Offsets and stride come from Vertex; the
  // locations must match those in the vertex source.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, picture)));
  glBindVertexArray(0);
  // Room for 2048 quads of six vertices before the list has to grow.
  _vertices.reserve(6 * 2048);
  _batches.reserve(64);
}

GlUiRenderer::~GlUiRenderer() {
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteTextures(1, &_atlas);
}

// Appends two triangles, a-b-c and a-c-d, starting at the bottom left corner. The y axis points
// up, so min takes the lower v corner of the picture's bottom edge, uvBottomRight.y. A new batch
// starts only when the texture differs from the last one's: textures A, A, B, A give batches of
// 12, 6 and 6 vertices. Merging the last A into the first would break the painting order.
void GlUiRenderer::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
                           glm::vec2 uvBottomRight, const glm::vec4& color, float picture,
                           unsigned texture) {
  if (_batches.empty() || _batches.back().texture != texture) {
    _batches.push_back(Batch{_vertices.size(), 0, texture});
  }
  const Vertex a{min, glm::vec2(uvTopLeft.x, uvBottomRight.y), color, picture};
  const Vertex b{glm::vec2(max.x, min.y), uvBottomRight, color, picture};
  const Vertex c{max, glm::vec2(uvBottomRight.x, uvTopLeft.y), color, picture};
  const Vertex d{glm::vec2(min.x, max.y), uvTopLeft, color, picture};
  _vertices.push_back(a);
  _vertices.push_back(b);
  _vertices.push_back(c);
  _vertices.push_back(a);
  _vertices.push_back(c);
  _vertices.push_back(d);
  _batches.back().count += 6;
}

// LayoutText measures pieces with the first callback and places them with the second, which adds
// one quad per glyph. The texture is chosen once, before any quad is added, so a whole text stays
// in one batch.
void GlUiRenderer::AddText(std::string_view text, const std::vector<uikit::TextRun>& runs,
                           const uikit::TextBox& box, const glm::vec4& color) {
  // Glyphs keep the texture of the batch they fall in: the shader reads coverage from the atlas.
  const unsigned texture = _batches.empty() ? _textures.White() : _batches.back().texture;
  uikit::LayoutText(
      text, runs, box,
      [this](std::string_view piece, float pixels) { return _font.Measure(piece, pixels); },
      [&](std::string_view piece, glm::vec2 pen, float pixels) {
        _font.Layout(piece, pen, pixels, [&](const GlyphQuad& q) {
          AddQuad(q.min, q.max, q.uvMin, q.uvMax, color, 0.0f, texture);
        });
      });
}

void GlUiRenderer::AddItem(const uikit::UiDrawItem& item) {
  if (item.kind == uikit::UiDrawItem::Kind::Picture) {
    // Engine textures store rows from the bottom up, as OpenGL reads them.
    AddQuad(item.min, item.max, glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 0.0f), item.color, 1.0f,
            _textures.Get(item.picture->GetTexture()));
    return;
  }
  // Any kind other than Picture is taken to be a label, so its label pointer must be set.
  const uikit::Label& label = *item.label;
  uikit::TextBox box;
  box.min = item.min;
  box.max = item.max;
  box.fontSize = label.FontSize();
  box.unitScale = item.unitScale;
  box.horizontal = label.Horizontal();
  box.vertical = label.Vertical();
  AddText(label.Text(), label.Runs(), box, item.color);
}

// Labels are not hidden by scene geometry, and are painted in the order of AllLabels rather than
// by distance.
void GlUiRenderer::AddWorldLabels(glm::ivec2 size) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    return;
  }
  // Half the view's height at distance 1. With a field of view of 60 degrees this is about 0.577,
  // so a camera 600 pixels high shows a unit at distance 10 as 600 / (2 * 10 * 0.577), about 52
  // pixels.
  const float tanHalf = std::tan(camera->FieldOfView() * 0.5f * 3.14159265f / 180.0f);
  for (const uikit::WorldLabel* label : uikit::WorldLabel::AllLabels()) {
    const glm::vec4 color = label->FaceColor();
    if (color.a <= 0.0f || label->Text().empty()) {
      continue;
    }
    const engine::Transform& transform = label->GetTransform();
    const glm::vec3 screen = camera->WorldToScreenPoint(transform.Position());
    // Skips labels behind the camera or too near; the division by screen.z below relies on this.
    if (screen.z <= camera->NearClipPlane()) {
      continue;
    }
    // World units to pixels at the label's distance, for the camera's share of the target.
    const float pixelsPerUnit =
        static_cast<float>(camera->PixelHeight()) / (2.0f * screen.z * tanHalf);
    const glm::ivec4 rect = camera->ScreenRectPixels(size);
    // The projected point is relative to the camera's rectangle, so the rectangle's corner is
    // added to get window pixels.
    const glm::vec2 at = glm::vec2(rect.x, rect.y) + glm::vec2(screen);
    uikit::TextBox box;
    // A box without size makes the alignment work around the point itself.
    box.min = box.max = at;
    box.fontSize = label->FontSize();
    box.unitScale = pixelsPerUnit * transform.LossyScale().y;
    box.horizontal = label->Horizontal();
    box.vertical = uikit::VerticalAlign::Middle;
    AddText(label->Text(), label->Runs(), box, color);
  }
}

void GlUiRenderer::AddFocusRing(const uikit::FocusBox& box, glm::ivec2 size) {
  // A ring outside the button, thick enough to see at any window size, in the interface's
  // highlight yellow with a dark edge so it shows on light and dark buttons alike.
  const float width = std::max(3.0f, static_cast<float>(std::min(size.x, size.y)) * 0.008f);
  const unsigned white = _textures.White();
  // Inset is the gap between the box and the ring's inner edge. The lower and upper strips span
  // the full width and the side strips fit between them, so no corner is blended twice.
  auto ring = [&](float inset, float thickness, const glm::vec4& color) {
    const glm::vec2 min = box.min - glm::vec2(inset + thickness);
    const glm::vec2 max = box.max + glm::vec2(inset + thickness);
    const glm::vec2 innerMin = box.min - glm::vec2(inset);
    const glm::vec2 innerMax = box.max + glm::vec2(inset);
    const glm::vec2 uv(0.5f);
    AddQuad(min, glm::vec2(max.x, innerMin.y), uv, uv, color, 1.0f, white);
    AddQuad(glm::vec2(min.x, innerMax.y), max, uv, uv, color, 1.0f, white);
    AddQuad(glm::vec2(min.x, innerMin.y), glm::vec2(innerMin.x, innerMax.y), uv, uv, color, 1.0f,
            white);
    AddQuad(glm::vec2(innerMax.x, innerMin.y), glm::vec2(max.x, innerMax.y), uv, uv, color, 1.0f,
            white);
  };
  // The two rings touch without overlapping: at width 6 the dark one covers 3 to 6 pixels from the
  // box, the yellow one 6 to 12.
  ring(width * 0.5f, width * 0.5f, glm::vec4(0.08f, 0.09f, 0.11f, 0.9f));
  ring(width, width, glm::vec4(1.0f, 0.82f, 0.2f, 1.0f));
}

// Quads are gathered before any drawing state is set, because fetching a picture's texture may
// upload it and change the bindings. The texture names stored in the batches must stay valid until
// the draws below.
void GlUiRenderer::Render(glm::ivec2 targetSize, const GlOverlay* overlay) {
  _vertices.clear();
  _batches.clear();
  AddWorldLabels(targetSize);
  for (uikit::Canvas* canvas : uikit::Canvas::AllCanvases()) {
    // One list serves all canvases, so its items are turned into quads before the next canvas
    // clears it.
    _list.Clear();
    canvas->Layout(targetSize, &_list, nullptr);
    for (const uikit::UiDrawItem& item : _list.Items()) {
      AddItem(item);
    }
  }
  if (_focus) {
    AddFocusRing(*_focus, targetSize);
  }
  if (overlay != nullptr) {
    // Coverage from the atlas, in whatever batch the overlay starts.
    const unsigned texture = _batches.empty() ? _textures.White() : _batches.back().texture;
    for (const OverlayQuad& q : overlay->Quads()) {
      AddQuad(q.min, q.max, q.uvMin, q.uvMax, q.color, 0.0f, texture);
    }
  }
  if (_vertices.empty()) {
    return;
  }
  glViewport(0, 0, targetSize.x, targetSize.y);
  // A scissor, depth test or culling left on by earlier drawing could cut parts of the interface
  // away.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's opacity is not lowered: a source of 0.5 over 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program.Id());
  glUniform2f(_screenUniform, static_cast<float>(targetSize.x), static_cast<float>(targetSize.y));
  glUniform1i(_atlasUniform, 0);
  glUniform1i(_pictureUniform, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glBindVertexArray(_vertexArray);
  // Binding the vertex array does not restore this binding, which the uploads below write through.
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  const size_t bytes = _vertices.size() * sizeof(Vertex);
  // Twice the need is allocated, so a slowly growing interface does not reallocate every frame.
  // The new storage is empty until the copy below.
  if (bytes > _bufferCapacity) {
    _bufferCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferCapacity), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
  // Unit 0 keeps the atlas for the whole loop; only the picture on unit 1 changes.
  glActiveTexture(GL_TEXTURE1);
  for (const Batch& batch : _batches) {
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  // Unit 0 is made active again and blending is turned off, but depth test and culling stay off:
  // later drawing that needs them must enable them.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace gl
