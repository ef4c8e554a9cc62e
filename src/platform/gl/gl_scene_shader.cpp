/*
 * Builds the four shader programs that colour the scene's materials. They share one vertex source
 * and one fragment source, and defines put in front of the fragment source choose the part that is
 * compiled. GlSceneShader makes all four when it is constructed, and For then picks one by the
 * number of its SceneShading. That number is both the array index and the SHADING value the source
 * tests, so the enum, the array's order and the #if branches must change together.
 */
#include "platform/gl/gl_scene_shader.hpp"

#include <string>

namespace gl {
namespace {

// The offset is multiplied by w because the GPU divides by w afterwards, which keeps the shift the
// same at every depth. With w = 5 and an offset of 0.01, 0.05 is added and 0.01 remains after the
// division: 4 pixels in a viewport 800 wide.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
// Shifts the picture of a draw by this much of the viewport (2 = its whole width or height).
uniform vec2 uScreenOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = n;
  vUv = aUv;
  gl_Position = uViewProjection * world;
  gl_Position.xy += uScreenOffset * gl_Position.w;
}
)";

// A point light fades with the square of what is left of its range: at distance 5 of 10 it gives
// 0.5 * 0.5 = 0.25, and at 10 nothing. The max calls keep a zero range or distance from dividing
// by zero. uSunDirection is the way the light travels, hence the minus, and must have unit length,
// as Reflected does not normalise it. Ambient is all sky for a normal pointing up, all ground for
// one pointing down. The rim uses abs, so back faces glow at their edges too.
constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uMetallic;
uniform float uGloss;
uniform sampler2D uMainTex;
uniform vec4 uMainTransform;
uniform sampler2D uAddTex;
uniform vec4 uAddTransform;
uniform float uAddWeight;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
uniform float uPointRange[POINT_LIGHTS];
layout(location = 0) out vec4 outColor;

vec3 Reflected(vec3 lightColor, vec3 l, vec3 n, vec3 v, vec3 diffuse, vec3 specular,
               float shininess) {
  float ndl = max(dot(n, l), 0.0);
  vec3 h = normalize(l + v);
  return lightColor * ndl * (diffuse + specular * pow(max(dot(n, h), 0.0), shininess));
}

vec3 Shade(vec3 albedo, vec3 n, vec3 v) {
  vec3 diffuse = albedo * (1.0 - 0.6 * uMetallic);
  vec3 specular = mix(vec3(0.05), albedo, uMetallic) * (0.4 + uGloss);
  float shininess = mix(12.0, 90.0, uGloss);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 result = ambient * albedo;
  result += Reflected(uSunColor, -uSunDirection, n, v, diffuse, specular, shininess);
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    if (i >= uPointCount) {
      break;
    }
    vec3 toLight = uPointPosition[i] - vWorld;
    float dist = length(toLight);
    float fade = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
    result += fade * fade *
              Reflected(uPointColor[i], toLight / max(dist, 0.0001), n, v, diffuse, specular,
                        shininess);
  }
  return result;
}

void main() {
#if SHADING == 3
  outColor = uColor;
#else
  vec4 mainTexel = texture(uMainTex, vUv * uMainTransform.xy + uMainTransform.zw);
#if SHADING == 1
  outColor = vec4(uColor.rgb * mainTexel.rgb + uEmission, uColor.a * mainTexel.a);
#else
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPosition - vWorld);
#if SHADING == 2
  vec4 addTexel = texture(uAddTex, vUv * uAddTransform.xy + uAddTransform.zw);
  float rim = pow(1.0 - abs(dot(n, v)), 2.0);
  vec3 rgb = uColor.rgb * (0.5 + 0.5 * mainTexel.rgb) + uColor.rgb * addTexel.rgb * uAddWeight +
             uColor.rgb * rim * 0.8 + uEmission;
  float alpha = uColor.a * mainTexel.a + addTexel.a * uAddWeight * 0.35 + rim * 0.3;
  outColor = vec4(rgb, clamp(alpha, 0.0, 1.0));
#else
  vec4 albedo = uColor * mainTexel;
  outColor = vec4(Shade(albedo.rgb, n, v) + uEmission, albedo.a);
#endif
#endif
#endif
}
)";

// The defines must come before the source, which sizes its light arrays with POINT_LIGHTS.
std::string FragmentFor(SceneShading shading) {
  // A software rasteriser runs every side of a branch on a uniform for each fragment: each way
  // of shading is a program of its own.
  return "#define SHADING " + std::to_string(static_cast<int>(shading)) +
         "\n#define POINT_LIGHTS " + std::to_string(GlSceneShader::kMaxPointLights) + "\n" +
         kFragment;
}

const char* NameOf(SceneShading shading) {
  switch (shading) {
    case SceneShading::Unlit:
      return "unlit scene";
    case SceneShading::SeeThrough:
      return "see-through scene";
    case SceneShading::Flat:
      return "flat scene";
    case SceneShading::Lit:
      break;
  }
  return "lit scene";
}

}  // namespace

// Locations and uniform values belong to one program, so after a switch to another the values must
// be set there too. Setting a uniform at -1 is silently ignored by OpenGL, so callers need not ask
// which shading reads what.
SceneProgram::SceneProgram(SceneShading shading)
    : _program(NameOf(shading), kVertex, FragmentFor(shading)) {
  const GlProgram& p = _program;
  model = p.Uniform("uModel");
  viewProjection = p.Uniform("uViewProjection");
  normalMatrix = p.Uniform("uNormalMatrix");
  screenOffset = p.Uniform("uScreenOffset");
  color = p.Uniform("uColor");
  emission = p.Uniform("uEmission");
  metallic = p.Uniform("uMetallic");
  gloss = p.Uniform("uGloss");
  mainTex = p.Uniform("uMainTex");
  mainTransform = p.Uniform("uMainTransform");
  addTex = p.Uniform("uAddTex");
  addTransform = p.Uniform("uAddTransform");
  addWeight = p.Uniform("uAddWeight");
  cameraPosition = p.Uniform("uCameraPosition");
  ambientSky = p.Uniform("uAmbientSky");
  ambientGround = p.Uniform("uAmbientGround");
  sunDirection = p.Uniform("uSunDirection");
  sunColor = p.Uniform("uSunColor");
  pointCount = p.Uniform("uPointCount");
  // OpenGL takes an array's bare name as its element 0, so one call with a count can fill the
  // slots from here.
  pointPosition = p.Uniform("uPointPosition");
  pointColor = p.Uniform("uPointColor");
  pointRange = p.Uniform("uPointRange");
}

// The order must follow the enum's values: For indexes this array without a check.
GlSceneShader::GlSceneShader()
    : _programs{std::make_unique<SceneProgram>(SceneShading::Lit),
                std::make_unique<SceneProgram>(SceneShading::Unlit),
                std::make_unique<SceneProgram>(SceneShading::SeeThrough),
                std::make_unique<SceneProgram>(SceneShading::Flat)} {}

}  // namespace gl
