#pragma once

#include "platform/gl/gl_program.hpp"

namespace gl {

// How the scene shader colours a fragment.
enum class SceneShading : int {
  Lit = 0,    // ambient, a directional light and point lights
  Unlit = 1,  // the colour times the main texture
  XRay = 2,   // see-through: two scrolling textures and a bright rim
  Flat = 3,   // one colour (an outline's shell)
};

// The one shader that draws every material of the scene, and where its uniforms are.
class GlSceneShader {
 public:
  static constexpr int kMaxPointLights = 8;

  GlSceneShader();
  const GlProgram& Program() const { return _program; }

  int model, viewProjection, normalMatrix, screenOffset;
  int mode, color, emission, metallic, gloss;
  int mainTex, mainTransform, addTex, addTransform, addWeight;
  int cameraPosition, ambientSky, ambientGround, sunDirection, sunColor;
  int pointCount, pointPosition, pointColor, pointRange;

 private:
  GlProgram _program;
};

}  // namespace gl
