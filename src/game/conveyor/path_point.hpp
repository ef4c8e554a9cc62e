#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/conveyor/conveyor_object_state.hpp"

namespace Game {

// One point of a conveyor path and the state a case takes on reaching it.
class PathPoint : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::Ref<engine::GameObject> cashedTransform;  // its world position is the point's
  engine::Ref<PathPoint> nextPoint;                 // none at the end of a path
  ConveyorObjectState state = ConveyorObjectState::InQueue;

  // World space, read afresh each time. A point without a transform set uses its own object.
  glm::vec3 Position() const {
    const engine::GameObject* object = cashedTransform.Get();
    return (object != nullptr ? object->GetTransform() : GetTransform()).Position();
  }
  PathPoint* NextPoint() const { return nextPoint.Get(); }
  ConveyorObjectState State() const { return state; }
};

}  // namespace Game
