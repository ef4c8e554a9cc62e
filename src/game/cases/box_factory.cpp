/*
 * Turns an index into the box settings into a view spawned from that entry's model, and hands
 * views back to the same pool when they are done with.
 */
#include "game/cases/box_factory.hpp"

#include "game/config/settings.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"

namespace Game {

BoxView* BoxFactory::Create(int32_t index) {
  return CreateBoxView(index);
}

BoxView* BoxFactory::CreateBoxView(int32_t index) {
  BoxView* model = Settings::BoxStorage().BoxSettings[static_cast<size_t>(index)].Model.Get();
  return OrbPoolObject::OrbPool::Spawn(model, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BoxFactory::Destroy(BoxView* view) {
  OrbPoolObject::OrbPool::Despawn(view);
}

}  // namespace Game
