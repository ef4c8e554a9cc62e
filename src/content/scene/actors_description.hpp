#pragma once

#include <string>
#include <vector>

#include "content/scene/figure_description.hpp"
#include "content/scene/stage_description.hpp"
#include "tween/ease.hpp"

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

// A stretch of a vehicle's path: world waypoints, the orientation it turns to (when it does not
// face along the path), and its times and easing.
struct StretchDescription {
  std::vector<glm::vec3> targets;
  glm::vec3 rotation{0.0f};
  float moveTime = 3.0f;
  float rotationTime = 1.0f;
  bool lookAtMode = false;
  tween::Ease ease = tween::Ease::Linear;
};

// A vehicle that comes and goes: a figure whose root it moves, its kind (0 truck, 1 harbour
// vehicle), its start pose and three stretches. pauseOffScreen stops its animator while unseen.
struct VehicleDescription {
  FigureDescription figure;
  int32_t style = 0;
  glm::vec3 startPosition{0.0f};
  glm::vec3 startRotation{0.0f};
  std::vector<StretchDescription> stretches;
  bool pauseOffScreen = false;
};

// What the actors file (assets/scene/actors.json) holds: the station's lamps and worker, and the
// props of the hall.
struct ActorsDescription {
  LampDescription greenLamp;
  LampDescription redLamp;
  FigureDescription worker;
  std::vector<PropDescription> props;
  std::vector<VehicleDescription> vehicles;
};

}  // namespace content
