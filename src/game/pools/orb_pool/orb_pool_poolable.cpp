/*
 * Gives a cloned object a fresh marker of its own, with no listeners attached.
 */
#include "game/pools/orb_pool/orb_pool_poolable.hpp"

#include "engine/game_object.hpp"

namespace OrbPoolObject {

engine::Component* OrbPoolPoolable::CloneInto(engine::GameObject& target) const {
  return target.AddComponent<OrbPoolPoolable>();
}

}  // namespace OrbPoolObject
