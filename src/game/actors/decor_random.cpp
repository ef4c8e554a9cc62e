/*
 * Rolls at each enabling whether the holder, the first child, shows at all, then leaves one random
 * variant active in it with a random yaw.
 */
#include "game/actors/decor_random.hpp"

#include "engine/random.hpp"

namespace Game {

void DecorRandom::OnEnable() {
  const int32_t r = engine::Random::Range(0, 101);
  if (GetTransform().ChildCount() == 0) {
    return;
  }
  engine::GameObject& holder = GetTransform().GetChild(0)->GetGameObject();
  // With 70, draws 0 to 69 show the holder and 70 to 100 hide it.
  if (r >= PercentShow) {
    holder.SetActive(false);
    return;
  }
  holder.SetActive(true);
  // Turns off the variant left on by an earlier enabling, so at most one shows.
  for (const auto& decor : Decors) {
    if (engine::GameObject* d = decor.Get()) {
      d->SetActive(false);
    }
  }
  if (Decors.empty()) {
    return;
  }
  const int32_t index = engine::Random::Range(0, static_cast<int32_t>(Decors.size()));
  const float yaw = static_cast<float>(engine::Random::Range(0, 360));
  engine::GameObject* chosen = Decors[static_cast<size_t>(index)].Get();
  if (chosen == nullptr) {
    return;
  }
  chosen->SetActive(true);
  engine::Transform& t = chosen->GetTransform();
  const glm::vec3 angles = t.LocalEulerAngles();
  t.SetLocalEulerAngles({angles.x, yaw, angles.z});
}

}  // namespace Game
