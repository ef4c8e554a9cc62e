#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/gl/draw_list.hpp"
#include "platform/gl/gl_mesh_cache.hpp"
#include "platform/gl/gl_scene_shader.hpp"
#include "platform/gl/gl_texture_cache.hpp"

namespace gl {

// Draws the engine's render data with OpenGL (within what OpenGL ES 3.0 also has), lit by its
// lights and its render settings' ambient light: every enabled camera in increasing depth, each
// with its clear mode, culling mask and screen rectangle, into a picture of its own that is then
// copied to the window (stretched, when the scene is drawn at a share of the resolution). The
// picture outlives the frame, so a camera that clears nothing and draws nothing leaves the last
// frame on screen. Each way of shading is a program of its own; what a later camera paints over
// is not shaded.
class GlRenderer {
 public:
  // Needs a current OpenGL context. Throws std::runtime_error when the shaders fail.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws a frame at targetSize pixels and leaves it in the window's back buffer; scale (0 to 1]
  // is the share of that resolution the scene is drawn at before it is stretched over it.
  void Render(glm::ivec2 targetSize, float scale = 1.0f);

 private:
  struct PointLight {
    glm::vec3 position;
    glm::vec3 color;
    float range;
  };
  void EnsureTarget(glm::ivec2 size);
  void GatherLights();
  // Copies the picture's rectangle (x0, y0, x1, y1) to the place starting at to, by way of the
  // edge framebuffer given.
  void CopyEdge(unsigned edge, const glm::ivec4& from, glm::ivec2 to);
  void DrawCamera(size_t index, glm::ivec2 targetSize, glm::ivec2 size);
  void HideCovered(size_t index, const glm::ivec4& rect, glm::ivec2 size);
  void DrawOne(const DrawItem& item);
  void UseProgram(SceneShading shading);
  void SetMaterialUniforms(const DrawItem& item);
  void DrawOutlineRing(const DrawItem& item, const GlMeshCache::Buffers& buffers,
                       const glm::mat4& model);
  void DrawGeometry(const engine::MeshRenderer& renderer, int slot,
                    const GlMeshCache::Buffers& buffers, const glm::mat4& model,
                    glm::vec2 screenOffset = glm::vec2(0.0f));

  GlSceneShader _shader;
  // The program in use; null when the next draw must bind its own.
  const SceneProgram* _program = nullptr;
  GlMeshCache _meshes;
  GlTextureCache _textures;
  DrawList _list;
  std::vector<engine::Camera*> _cameras;
  glm::vec3 _sunDirection{0.0f, -1.0f, 0.0f};
  glm::vec3 _sunColor{0.0f};
  std::array<PointLight, GlSceneShader::kMaxPointLights> _points{};
  int _pointCount = 0;
  unsigned _framebuffer = 0;
  unsigned _colorBuffer = 0;
  unsigned _depthBuffer = 0;
  // One column and one row of the picture, on their way to just past the scene's edges: OpenGL
  // ES and WebGL refuse a copy within one framebuffer.
  unsigned _edgeFramebuffers[2] = {0, 0};
  unsigned _edgeBuffers[2] = {0, 0};
  glm::ivec2 _targetSize{0};
  uint64_t _frames = 0;
  // The camera's viewport in the window's pixels, for outlines measured in pixels.
  glm::vec2 _viewport{1.0f};
  // The renderer whose outline ring was drawn last in this camera: a ring goes around all of a
  // renderer's parts at once, before their bodies.
  const engine::MeshRenderer* _ringed = nullptr;
};

}  // namespace gl
