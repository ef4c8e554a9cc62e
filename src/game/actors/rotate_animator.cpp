#include "game/actors/rotate_animator.hpp"

#include "engine/time.hpp"

namespace Game {

void RotateAnimator::Update() {
  if (engine::GameObject* spun = cashedTransform.Get()) {
    engine::Transform& t = spun->GetTransform();
    t.SetEulerAngles(t.EulerAngles() + speed * engine::Time::DeltaTime());
  }
}

}  // namespace Game
