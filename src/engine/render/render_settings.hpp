#pragma once

#include <glm/glm.hpp>

namespace engine {

// The look of the scene beyond its objects, which the renderer reads: the light that comes from
// everywhere, from the sky onto faces turned up and from the floor onto faces turned down,
// blended by the normal. A scene's build sets it; it stays until another sets it again.
struct RenderSettings {
  glm::vec3 ambientSky{0.42f, 0.40f, 0.38f};
  glm::vec3 ambientGround{0.22f, 0.19f, 0.16f};
};

}  // namespace engine
