#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/scene/stage_description.hpp"
#include "engine/render/animation_clip.hpp"

namespace content {

// One piece of an animated figure: a solid, or an empty pivot when shape is empty. Positions
// and rotations are local to the parent part (the figure's root when parent is empty).
struct FigurePart {
  std::string name;
  std::string parent;
  std::string shape;  // "box", "cylinder", "sphere" or "" for a pivot
  glm::vec3 size{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  StageLook look;
  // Coloured through a property override of one white material that such parts share, instead
  // of a material of its own.
  std::optional<glm::vec4> blockColor;
  float blockMetallic = 0.0f;
  // Degrees per second about the world axes; zero for a part that stands still.
  glm::vec3 spin{0.0f};
};

// An animator state: a clip (none holds the pose), the state it goes to when the clip ends
// (empty: none), and the trigger that enters it from the states in from (empty: from any).
struct FigureState {
  std::string name;
  std::shared_ptr<const engine::AnimationClip> clip;
  std::string then;
  std::string trigger;
  std::vector<std::string> from;
};

// A figure of simple solids with an animator; the first state is the default one.
struct FigureDescription {
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  std::vector<FigurePart> parts;
  std::vector<FigureState> states;
};

}  // namespace content
