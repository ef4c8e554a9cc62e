#pragma once

#include <array>
#include <memory>

#include "platform/gl/gl_program.hpp"

namespace gl {

// How the scene shader colours a fragment.
enum class SceneShading : int {
  Lit = 0,         // ambient, a directional light and point lights
  Unlit = 1,       // the colour times the main texture
  SeeThrough = 2,  // two scrolling textures and a bright rim
  Flat = 3,        // one colour (an outline's shell)
};

// The scene's program for one way of shading, and where its uniforms are (-1 for those that
// way does not read).
class SceneProgram {
 public:
  explicit SceneProgram(SceneShading shading);
  unsigned Id() const { return _program.Id(); }

  int model, viewProjection, normalMatrix, screenOffset;
  int color, emission, metallic, gloss;
  int mainTex, mainTransform, addTex, addTransform, addWeight;
  int cameraPosition, ambientSky, ambientGround, sunDirection, sunColor;
  int pointCount, pointPosition, pointColor, pointRange;

 private:
  GlProgram _program;
};

// The programs that draw every material of the scene: one source, one program per way of
// shading.
class GlSceneShader {
 public:
  // The compiler unrolls the lights' loop, and a software rasteriser then shades every slot
  // for every lit fragment, lamp or none: as many slots as the hall has lamps, and no more.
  static constexpr int kMaxPointLights = 4;
  static constexpr int kShadings = 4;

  GlSceneShader();
  const SceneProgram& For(SceneShading shading) const {
    return *_programs[static_cast<size_t>(shading)];
  }

 private:
  std::array<std::unique_ptr<SceneProgram>, kShadings> _programs;
};

}  // namespace gl
