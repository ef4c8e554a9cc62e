#pragma once

#include <string>
#include <vector>

#include "content/scene/figure_description.hpp"
#include "content/scene/stage_description.hpp"

namespace content {

// A signal lamp made of a solid and a light of the stage; lit, the solid takes the on look.
struct LampDescription {
  std::string body;
  std::string light;
  StageLook on;
};

// A variant of a randomly chosen decoration.
struct PropVariant {
  std::string name;
  glm::vec3 rotation{0.0f};
  std::vector<FigurePart> parts;
};

// A group of solids in the hall. With variants, one of them (or none) shows at each load, with a
// chance of percentShow out of 101. drawAfterTransparent puts its renderers after the
// see-through ones.
struct PropDescription {
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  std::vector<FigurePart> parts;
  std::vector<PropVariant> variants;
  int32_t percentShow = 70;
  bool drawAfterTransparent = false;
};

// What the actors file (assets/scene/actors.json) holds: the station's lamps and worker, and the
// props of the hall.
struct ActorsDescription {
  LampDescription greenLamp;
  LampDescription redLamp;
  FigureDescription worker;
  std::vector<PropDescription> props;
};

}  // namespace content
