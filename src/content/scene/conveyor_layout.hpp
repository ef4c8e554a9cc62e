#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/conveyor/conveyor_object_state.hpp"

namespace content {

// The conveyor of the game scene as the scene file describes it: lines of points by name, and
// the roles of the lines.
struct PathPointLayout {
  glm::vec3 position{0.0f};
  Game::ConveyorObjectState state = Game::ConveyorObjectState::InQueue;
};

struct ConveyorLineLayout {
  std::string name;
  std::vector<PathPointLayout> points;
  std::string nextLine;  // empty: none
};

struct ConveyorLayout {
  std::vector<ConveyorLineLayout> lines;
  std::string xrayLine;
  std::string acceptLine;
  std::string denyLine;
  std::vector<std::string> startLines;
  std::vector<std::string> updateOrder;  // every line the controller steps, in step order

  const ConveyorLineLayout* Find(const std::string& name) const {
    for (const ConveyorLineLayout& line : lines) {
      if (line.name == name) {
        return &line;
      }
    }
    return nullptr;
  }
};

}  // namespace content
