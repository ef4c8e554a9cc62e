#pragma once

#include <string>

#include "content/scene/figure_description.hpp"
#include "content/scene/stage_description.hpp"

namespace content {

// A signal lamp made of a solid and a light of the stage; lit, the solid takes the on look.
struct LampDescription {
  std::string body;
  std::string light;
  StageLook on;
};

// What the actors file (assets/scene/actors.json) holds: the station's lamps and worker.
struct ActorsDescription {
  LampDescription greenLamp;
  LampDescription redLamp;
  FigureDescription worker;
};

}  // namespace content
