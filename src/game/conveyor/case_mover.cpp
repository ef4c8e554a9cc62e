/*
 * Steps a box towards a target point and raises Finished when a step reaches or passes it.
 * Positions here are those of the box's instance point, so InstanceOffset is added when the box's
 * position is read and taken off when it is written.
 */
#include "game/conveyor/case_mover.hpp"

#include "game/cases/box_view.hpp"
#include "game/conveyor/path_point.hpp"
#include "game/conveyor/vector_rules.hpp"

namespace Game {

CaseMover::CaseMover(BoxView* boxView) {
  Reuse(boxView);
}

void CaseMover::Reuse(BoxView* boxView) {
  _transform = boxView != nullptr ? &boxView->GetGameObject() : nullptr;
  _instancePoint = boxView != nullptr ? boxView->instancePoint : nullptr;
  _currentPoint = nullptr;
  _target = nullptr;
}

void CaseMover::SetCurrentPoint(PathPoint* point) {
  _currentPoint = point;
  // Null only forgets the point; the box stays where it is.
  if (point != nullptr) {
    SetPosition(point->Position());
  }
}

void CaseMover::SetTarget(PathPoint* target) {
  _target = target;
}

glm::vec3 CaseMover::InstanceOffset() const {
  const engine::GameObject* point = _instancePoint.Get();
  return point != nullptr ? point->GetTransform().LocalPosition() : glm::vec3(0.0f);
}

glm::vec3 CaseMover::Position() const {
  const engine::GameObject* object = _transform.Get();
  const glm::vec3 own = object != nullptr ? object->GetTransform().Position() : glm::vec3(0.0f);
  return own + InstanceOffset();
}

glm::vec3 CaseMover::TargetPosition() const {
  const PathPoint* target = _target.Get();
  // Without a target the case counts as being at its goal already.
  return target != nullptr ? target->Position() : Position();
}

void CaseMover::SetPosition(const glm::vec3& position) {
  if (engine::GameObject* object = _transform.Get()) {
    object->GetTransform().SetPosition(position - InstanceOffset());
  }
}

void CaseMover::Move(float speed) {
  PathPoint* target = _target.Get();
  if (target == nullptr) {
    return;
  }
  engine::GameObject* object = _transform.Get();
  // Read once: nothing runs between the reads below that could move the box's instance point or
  // the target, so the values are the ones each read would give.
  const glm::vec3 offset = InstanceOffset();
  const glm::vec3 targetPosition = target->Position();
  const glm::vec3 position =
      (object != nullptr ? object->GetTransform().Position() : glm::vec3(0.0f)) + offset;
  const glm::vec3 direction = VectorRules::Normalized(targetPosition - position);
  const glm::vec3 next = position + direction * speed;
  // Passing the target turns the direction round. On a line from 0 to 1 with steps of 0.3, the
  // case at 0.3, 0.6 and 0.9 still looks forward, but at 1.2 it looks back, and that change counts
  // as arrival.
  const glm::vec3 nextDirection = VectorRules::Normalized(targetPosition - next);
  if (object != nullptr) {
    object->GetTransform().SetPosition(next - offset);
  }
  if (VectorRules::Equal(nextDirection, direction)) {
    return;
  }
  // The target is read again: it may be a moving object.
  SetPosition(target->Position());
  // Raised last, with the case already on the target, so a handler may set a new target without
  // this step overwriting anything.
  Finished.Invoke();
}

}  // namespace Game
