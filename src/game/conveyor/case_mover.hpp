#pragma once

#include <glm/glm.hpp>

#include "engine/event.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace Game {

class BoxView;
class PathPoint;

// Moves a case's visible box in straight steps towards its target point and tells when it got
// there. The point of the box that follows the path is its instance point.
class CaseMover {
 public:
  explicit CaseMover(BoxView* boxView);
  CaseMover(const CaseMover&) = delete;
  CaseMover& operator=(const CaseMover&) = delete;

  // Moves another box from now on, starting from no point; the Finished list stays.
  void Reuse(BoxView* boxView);

  PathPoint* CurrentPoint() const { return _currentPoint.Get(); }
  PathPoint* Target() const { return _target.Get(); }
  // Snaps the case onto the point.
  void SetCurrentPoint(PathPoint* point);
  void SetTarget(PathPoint* target);

  // The box's world position plus the instance point's local offset, unrotated and unscaled.
  glm::vec3 Position() const;
  glm::vec3 TargetPosition() const;

  // One step of length speed towards the target. On reaching or passing it the case stops on the
  // target (the rest of the step is dropped) and Finished is raised.
  void Move(float speed);

  engine::Event<> Finished;

 private:
  glm::vec3 InstanceOffset() const;
  void SetPosition(const glm::vec3& position);

  engine::Ref<engine::GameObject> _transform;
  engine::Ref<engine::GameObject> _instancePoint;
  engine::Ref<PathPoint> _currentPoint;
  engine::Ref<PathPoint> _target;
};

}  // namespace Game
