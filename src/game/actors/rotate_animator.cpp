#include "game/actors/rotate_animator.hpp"

#include "engine/input.hpp"
#include "engine/time.hpp"

namespace Game {

void RotateAnimator::Update() {
  // A turn that nobody sees: nothing else reads the spun part.
  if (!engine::Screen::Shown()) {
    return;
  }
  if (engine::GameObject* spun = cashedTransform.Get()) {
    engine::Transform& t = spun->GetTransform();
    t.SetEulerAngles(t.EulerAngles() + speed * engine::Time::DeltaTime());
  }
}

}  // namespace Game
