/*
 * Draws the engine's cameras into an offscreen picture and stretches it over the window. Render
 * sizes the target, gathers lights, sorts the cameras by depth and sets the frame's uniforms in
 * every shading's program, then calls DrawCamera for the enabled ones. DrawCamera clears its
 * rectangle, builds the item list and gives each item to DrawOne, which sets program, material
 * values and blending before DrawGeometry issues the draw call. OpenGL state carries over between
 * these steps, and _program has to match the bound program because uniform locations are read from
 * it.
 */
#include "platform/gl/gl_renderer.hpp"

#include "platform/gl/gl_api.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/render/light.hpp"

namespace gl {
namespace {

// Frames between sweeps of GPU copies whose meshes and textures are gone.
constexpr uint64_t kSweepEvery = 600;

const glm::vec4 kDefaultOutline(1.0f, 0.85f, 0.1f, 1.0f);
// Pixels; the ring keeps its width however near or far the camera is.
constexpr float kDefaultOutlineWidth = 4.0f;
// Copies of the silhouette shifted around a circle make the ring; 16 leave no gap wider than a
// hundredth of its width between two of them.
constexpr int kOutlineCopies = 16;

// The renderer's property block wins over the material, and the fallback serves only when neither
// has the name, so one object can differ without a change to a shared material.
glm::vec4 ColorOf(const DrawItem& item, const engine::MaterialPropertyBlock* block,
                  std::string_view name, const glm::vec4& fallback) {
  if (block != nullptr && block->HasColor(name)) {
    return block->GetColor(name);
  }
  return item.material->HasColor(name) ? item.material->GetColor(name) : fallback;
}

float FloatOf(const DrawItem& item, const engine::MaterialPropertyBlock* block,
              std::string_view name, float fallback) {
  if (block != nullptr && block->HasFloat(name)) {
    return block->GetFloat(name);
  }
  return item.material->HasFloat(name) ? item.material->GetFloat(name) : fallback;
}

// Standard and Transparent both end up as Lit; what sets them apart is the blending and depth
// state that DrawOne chooses through IsBlended.
SceneShading ShadingOf(engine::ShaderKind kind) {
  switch (kind) {
    case engine::ShaderKind::Unlit:
      return SceneShading::Unlit;
    case engine::ShaderKind::SeeThrough:
    // Outlined bodies keep the see-through look, solid, inside the ring.
    case engine::ShaderKind::Outline:
      return SceneShading::SeeThrough;
    case engine::ShaderKind::Standard:
    case engine::ShaderKind::Transparent:
      break;
  }
  return SceneShading::Lit;
}

void ClearDepthTo(float depth) {
#ifdef __EMSCRIPTEN__
  glClearDepthf(depth);
#else
  glClearDepth(depth);
#endif
}

// Outline is left out although it shares the see-through shading: its body is drawn solid and
// writes depth.
bool IsBlended(const engine::Material& material) {
  return material.Shader() == engine::ShaderKind::Transparent ||
         material.Shader() == engine::ShaderKind::SeeThrough;
}

}  // namespace

GlRenderer::GlRenderer() {
  _cameras.reserve(16);
}

GlRenderer::~GlRenderer() {
  // EnsureTarget makes all these names together, so a framebuffer other than 0 stands for the
  // whole set.
  if (_framebuffer != 0) {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteFramebuffers(2, _edgeFramebuffers);
    glDeleteRenderbuffers(2, _edgeBuffers);
  }
}

void GlRenderer::EnsureTarget(glm::ivec2 size) {
  if (size == _targetSize && _framebuffer != 0) {
    return;
  }
  if (_framebuffer == 0) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glGenRenderbuffers(1, &_depthBuffer);
    glGenFramebuffers(2, _edgeFramebuffers);
    glGenRenderbuffers(2, _edgeBuffers);
  }
  _targetSize = size;
  // Holding places for CopyEdge: one column as high as the picture and one row as wide. For 1920
  // by 1080 they are 1 by 1080 and 1920 by 1.
  const glm::ivec2 edgeSizes[2] = {{1, size.y}, {size.x, 1}};
  for (int i = 0; i < 2; ++i) {
    glBindRenderbuffer(GL_RENDERBUFFER, _edgeBuffers[i]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, edgeSizes[i].x, edgeSizes[i].y);
    glBindFramebuffer(GL_FRAMEBUFFER, _edgeFramebuffers[i]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              _edgeBuffers[i]);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
  // A new picture starts black, not with whatever the driver left in it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Colours are multiplied by intensity here. Without a directional light the sun stays black and
// points down; point lights past kMaxPointLights are dropped in the order of the enabled list.
void GlRenderer::GatherLights() {
  _sunColor = glm::vec3(0.0f);
  _sunDirection = glm::vec3(0.0f, -1.0f, 0.0f);
  _pointCount = 0;
  bool haveSun = false;
  for (const engine::Light* light : engine::Light::AllEnabled()) {
    const glm::vec3 color = glm::vec3(light->Color()) * light->Intensity();
    const engine::Transform& t = light->GetTransform();
    if (light->Kind() == engine::LightKind::Directional) {
      // The first directional light is the sun; further ones add their colour to it.
      if (!haveSun) {
        _sunDirection = glm::normalize(t.Forward());
        haveSun = true;
      }
      _sunColor += color;
    } else if (_pointCount < GlSceneShader::kMaxPointLights) {
      _points[static_cast<size_t>(_pointCount++)] = PointLight{t.Position(), color, light->Range()};
    }
  }
}

// The scale is held between 0.05 and 1. At 1920 by 1080 and 0.75 the cameras draw into the lower
// left 1440 by 810 pixels, while the target keeps its full size, so a changing scale allocates
// nothing.
void GlRenderer::Render(glm::ivec2 targetSize, float scale) {
  // A size of 0 would leave no valid storage and nothing to divide by.
  targetSize = glm::max(targetSize, glm::ivec2(1));
  EnsureTarget(targetSize);
  // The scene at a share of the resolution takes the bottom left of the picture, which is then
  // stretched over the window.
  const glm::ivec2 sceneSize =
      glm::clamp(glm::ivec2(glm::round(glm::vec2(targetSize) * std::clamp(scale, 0.05f, 1.0f))),
                 glm::ivec2(1), targetSize);
  // The count is raised before the test, so the first sweep comes at frame 600, not at the first
  // frame.
  if (++_frames % kSweepEvery == 0) {
    _meshes.Sweep();
    _textures.Sweep();
  }
  GatherLights();
  // A copy, so that sorting leaves the engine's own list alone; assign reuses the vector's
  // storage.
  _cameras.assign(engine::Camera::AllCameras().begin(), engine::Camera::AllCameras().end());
  // Equal depths keep the order in which the cameras were enabled. An insertion sort: stable
  // like std::stable_sort, without its buffer, and there are only a few cameras.
  for (size_t i = 1; i < _cameras.size(); ++i) {
    for (size_t j = i; j > 0 && _cameras[j]->Depth() < _cameras[j - 1]->Depth(); --j) {
      std::swap(_cameras[j], _cameras[j - 1]);
    }
  }

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, sceneSize.x, sceneSize.y);
  const engine::RenderSettings& settings = engine::Engine::Current().State().renderSettings;
  // Uniform values belong to a program object, so each shading needs its own copy of the frame's
  // values.
  for (int shading = 0; shading < GlSceneShader::kShadings; ++shading) {
    const SceneProgram& program = _shader.For(static_cast<SceneShading>(shading));
    glUseProgram(program.Id());
    glUniform1i(program.mainTex, 0);
    glUniform1i(program.addTex, 1);
    glUniform3fv(program.ambientSky, 1, glm::value_ptr(settings.ambientSky));
    glUniform3fv(program.ambientGround, 1, glm::value_ptr(settings.ambientGround));
    glUniform3fv(program.sunDirection, 1, glm::value_ptr(_sunDirection));
    glUniform3fv(program.sunColor, 1, glm::value_ptr(_sunColor));
    glUniform1i(program.pointCount, _pointCount);
    // A shading without point lights has no such arrays (-1), and -1 + i would name some other
    // uniform of it.
    for (int i = 0; i < _pointCount; ++i) {
      const PointLight& p = _points[static_cast<size_t>(i)];
      if (program.pointPosition >= 0) {
        glUniform3fv(program.pointPosition + i, 1, glm::value_ptr(p.position));
      }
      if (program.pointColor >= 0) {
        glUniform3fv(program.pointColor + i, 1, glm::value_ptr(p.color));
      }
      if (program.pointRange >= 0) {
        glUniform1f(program.pointRange + i, p.range);
      }
    }
  }
  _program = nullptr;
  for (size_t i = 0; i < _cameras.size(); ++i) {
    // Disabled cameras are passed over but stay in the list, so i remains the index from which
    // HideCovered looks for later cameras.
    if (_cameras[i]->IsActiveAndEnabled()) {
      DrawCamera(i, targetSize, sceneSize);
    }
  }
  // The scissor test clips blits too and would cut the copies below to the last camera's
  // rectangle. Depth writes are turned back on because a blended item may have left them off, and
  // EnsureTarget's clear needs them.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (sceneSize != targetSize) {
    // Stretching reads half a texel past the scene's edges: the last column and row are copied
    // one further out, so the edges do not fade into what lies beside the scene.
    const glm::ivec2 s = sceneSize;
    if (s.x < targetSize.x) {
      CopyEdge(_edgeFramebuffers[0], {s.x - 1, 0, s.x, s.y}, {s.x, 0});
    }
    if (s.y < targetSize.y) {
      // One pixel wider than the scene to take in the column just copied, which fills the outer
      // corner as well. For a 1440 by 810 scene, row 809 goes to row 810 with 1441 pixels.
      const int width = std::min(s.x + 1, targetSize.x);
      CopyEdge(_edgeFramebuffers[1], {0, s.y - 1, width, s.y}, {0, s.y});
    }
  }
  // Equal sizes are copied pixel for pixel; otherwise the picture is filtered, which OpenGL
  // permits here because only colour is blitted.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, targetSize.x, targetSize.y,
                    GL_COLOR_BUFFER_BIT, sceneSize == targetSize ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
}

// from holds the corners x0, y0, x1, y1 with the end excluded, not a width and height. The pixels
// go by way of the edge framebuffer because OpenGL ES 3.0 refuses a blit whose source and
// destination are the same buffer.
void GlRenderer::CopyEdge(unsigned edge, const glm::ivec4& from, glm::ivec2 to) {
  const glm::ivec2 size{from.z - from.x, from.w - from.y};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, edge);
  glBlitFramebuffer(from.x, from.y, from.z, from.w, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, edge);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlRenderer::DrawCamera(size_t index, glm::ivec2 targetSize, glm::ivec2 size) {
  engine::Camera& camera = *_cameras[index];
  const glm::ivec4 rect = camera.ScreenRectPixels(size);
  const glm::ivec4 full = camera.ScreenRectPixels(targetSize);
  if (rect.z == 0 || rect.w == 0) {
    return;
  }
  // The game sees the camera at the window's resolution, whatever the scene is drawn at.
  camera.SetPixelSize(full.z, full.w);
  glViewport(rect.x, rect.y, rect.z, rect.w);
  // The window's size rather than the scene's, so an outline of 4 pixels is 4 pixels wide after
  // the stretch.
  _viewport = glm::vec2(full.z, full.w);
  _ringed = nullptr;
  // glClear ignores the viewport; the scissor keeps it inside this camera's rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  GLbitfield clear = 0;
  switch (camera.ClearFlags()) {
    // A skybox camera is cleared to its plain background colour, just like a solid one.
    case engine::CameraClear::Skybox:
    case engine::CameraClear::SolidColor: {
      const glm::vec4 c = camera.BackgroundColor();
      glClearColor(c.r, c.g, c.b, 1.0f);
      clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
      break;
    }
    case engine::CameraClear::DepthOnly:
      clear = GL_DEPTH_BUFFER_BIT;
      break;
    case engine::CameraClear::Nothing:
      break;
  }
  if (clear != 0) {
    // A blended item of the camera before may have turned depth writes off, and then the depth
    // clear would do nothing.
    glDepthMask(GL_TRUE);
    glClear(clear);
  }
  // A camera that sees no layers still clears its rectangle, and then has nothing to draw.
  if (camera.CullingMask() == 0) {
    return;
  }
  // Has to follow the clear above, which would wipe out the near depth it writes.
  HideCovered(index, rect, size);
  _list.Build(camera, engine::Renderer::AllEnabled());
  const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  for (int shading = 0; shading < GlSceneShader::kShadings; ++shading) {
    const SceneProgram& program = _shader.For(static_cast<SceneShading>(shading));
    glUseProgram(program.Id());
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(camera.GetTransform().Position()));
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  }
  // The loop bound programs without UseProgram, so the remembered one is out of date; null makes
  // the next call bind again.
  _program = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  for (const DrawItem& item : _list.Items()) {
    DrawOne(item);
  }
}

// A later camera that clears its colour paints over whatever this one draws in its rectangle:
// depth at the near plane there lets this camera's fragments fail the depth test before they
// are shaded.
void GlRenderer::HideCovered(size_t index, const glm::ivec4& rect, glm::ivec2 size) {
  bool changed = false;
  for (size_t later = index + 1; later < _cameras.size(); ++later) {
    const engine::Camera& cover = *_cameras[later];
    const engine::CameraClear clear = cover.ClearFlags();
    if (!cover.IsActiveAndEnabled() ||
        (clear != engine::CameraClear::SolidColor && clear != engine::CameraClear::Skybox)) {
      continue;
    }
    const glm::ivec4 r = cover.ScreenRectPixels(size);
    const glm::ivec2 lo = glm::max(glm::ivec2(r.x, r.y), glm::ivec2(rect.x, rect.y));
    const glm::ivec2 hi =
        glm::min(glm::ivec2(r.x + r.z, r.y + r.w), glm::ivec2(rect.x + rect.z, rect.y + rect.w));
    // No overlap. For 0, 0 with 800 by 600 and a cover at 600, 400 with 200 by 200, lo is 600, 400
    // and hi is 800, 600, so 200 by 200 pixels are hidden. Rectangles that are apart would give
    // glScissor a negative size.
    if (hi.x <= lo.x || hi.y <= lo.y) {
      continue;
    }
    if (!changed) {
      glDepthMask(GL_TRUE);
      ClearDepthTo(0.0f);
      changed = true;
    }
    glScissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (changed) {
    // The clear depth is lasting state: left at 0, the next camera's clear would hide its whole
    // scene. The scissor goes back to the full rectangle for the items.
    ClearDepthTo(1.0f);
    glScissor(rect.x, rect.y, rect.z, rect.w);
  }
}

// Skips binding a program that is already in use. Everything that sets uniforms goes through
// _program afterwards, so this has to come first.
void GlRenderer::UseProgram(SceneShading shading) {
  const SceneProgram& program = _shader.For(shading);
  if (&program != _program) {
    _program = &program;
    glUseProgram(program.Id());
  }
}

// Writes to the bound program, so UseProgram must have run for this item. Values set nowhere
// become white, no emission, metallic 0 and gloss 0.3.
void GlRenderer::SetMaterialUniforms(const DrawItem& item) {
  const engine::MaterialPropertyBlock* block = item.renderer->PropertyBlockOf(item.slot);
  const engine::Material& m = *item.material;
  glUniform4fv(_program->color, 1, glm::value_ptr(ColorOf(item, block, "_Color", glm::vec4(1.0f))));
  glUniform3fv(_program->emission, 1,
               glm::value_ptr(glm::vec3(ColorOf(item, block, "_EmissionColor", glm::vec4(0.0f)))));
  glUniform1f(_program->metallic, FloatOf(item, block, "_Metallic", 0.0f));
  glUniform1f(_program->gloss, FloatOf(item, block, "_Glossiness", 0.3f));
  auto bindTexture = [&](const char* name, int unit, int transform) {
    std::shared_ptr<engine::Texture> texture;
    glm::vec4 st(1.0f, 1.0f, 0.0f, 0.0f);
    if (const engine::TextureProperty* p = m.Textures().Find(name)) {
      texture = p->texture;
      st = glm::vec4(p->scale, p->offset);
    }
    // The block replaces only the texture; scale and offset stay those of the material, or 1 and 0
    // if it has no such property.
    if (block != nullptr && block->HasTexture(name)) {
      texture = block->GetTexture(name);
    }
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _textures.Get(texture));
    glUniform4fv(transform, 1, glm::value_ptr(st));
    return texture != nullptr;
  };
  bindTexture("_MainTex", 0, _program->mainTransform);
  const bool hasAdd = bindTexture("_AddTex", 1, _program->addTransform);
  // Weight 0 switches the second texture off when neither block nor material gives one.
  glUniform1f(_program->addWeight, hasAdd ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawOne(const DrawItem& item) {
  const GlMeshCache::Buffers* buffers = _meshes.Get(item.renderer->GetMesh());
  if (buffers == nullptr) {
    return;
  }
  const engine::Material& m = *item.material;
  const glm::mat4 model = item.renderer->GetTransform().LocalToWorldMatrix();
  UseProgram(ShadingOf(m.Shader()));
  SetMaterialUniforms(item);
  const bool blended = IsBlended(m);
  if (blended) {
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque picture stays opaque: 0.25 drawn over 1 gives
    // 0.25 + 1 * 0.75 = 1. Depth is not written, so a blended surface does not hide what is drawn
    // behind it later.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  // See-through bodies show their far side too.
  if (m.Shader() == engine::ShaderKind::SeeThrough) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  // The ring takes in every part of the mesh, so it is drawn once, ahead of the renderer's first
  // outlined item. Only the latest renderer is remembered, which covers a run of items that follow
  // each other.
  if (m.Shader() == engine::ShaderKind::Outline && item.renderer != _ringed) {
    _ringed = item.renderer;
    DrawOutlineRing(item, *buffers, model);
  }
  DrawGeometry(*item.renderer, item.slot, *buffers, model);
}

// The ring: the flat silhouette of every part of the renderer, shifted by the outline's width
// in pixels in each direction around a circle, drawn over everything before the bodies; the
// bodies then cover its middle, so what shows is a band of that width around the whole item.
void GlRenderer::DrawOutlineRing(const DrawItem& item, const GlMeshCache::Buffers& buffers,
                                 const glm::mat4& model) {
  const engine::MaterialPropertyBlock* block = item.renderer->PropertyBlockOf(item.slot);
  const float width = FloatOf(item, block, "_OutlineWidth", kDefaultOutlineWidth);
  UseProgram(SceneShading::Flat);
  glUniform4fv(_program->color, 1,
               glm::value_ptr(ColorOf(item, block, "_OutlineColor", kDefaultOutline)));
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Clip space is 2 units across the viewport: at 800 pixels wide, one pixel is 0.0025 and a 4
  // pixel outline shifts by 0.01.
  const glm::vec2 perPixel = 2.0f / _viewport;
  const int parts = static_cast<int>(item.renderer->GetMesh()->SubMeshes().size());
  for (int copy = 0; copy < kOutlineCopies; ++copy) {
    // 16 copies stand 22.5 degrees apart.
    const float angle = 6.2831853f * static_cast<float>(copy) / kOutlineCopies;
    const glm::vec2 offset = glm::vec2(std::cos(angle), std::sin(angle)) * width * perPixel;
    for (int part = 0; part < parts; ++part) {
      DrawGeometry(*item.renderer, part, buffers, model, offset);
    }
  }
  glEnable(GL_DEPTH_TEST);
  // The body's own state and colour again.
  if (IsBlended(*item.material)) {
    glEnable(GL_BLEND);
  } else {
    glDepthMask(GL_TRUE);
  }
  // The body's colours and textures were set before the ring; its program still holds them, so
  // binding it again is enough.
  UseProgram(ShadingOf(item.material->Shader()));
}

void GlRenderer::DrawGeometry(const engine::MeshRenderer& renderer, int slot,
                              const GlMeshCache::Buffers& buffers, const glm::mat4& model,
                              glm::vec2 screenOffset) {
  // slot has to be a valid index into the mesh's sub-meshes.
  const engine::SubMesh& sub = renderer.GetMesh()->SubMeshes()[static_cast<size_t>(slot)];
  if (sub.indexCount == 0) {
    return;
  }
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling: with
  // x doubled, a normal along 1, 1, 0 turns to 0.5, 1, 0. A model scaled to zero on an axis has no
  // inverse.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(_program->model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(_program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  // Set on every draw, because the program keeps the last offset it was given.
  glUniform2fv(_program->screenOffset, 1, glm::value_ptr(screenOffset));
  glBindVertexArray(buffers.vertexArray);
  // The last argument is a byte offset into the element buffer that the vertex array brings along:
  // indexStart 300 gives 1200.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<uintptr_t>(sub.indexStart) * sizeof(uint32_t)));
}

}  // namespace gl
