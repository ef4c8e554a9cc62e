#include "game/pools/objects_pool/pools_check.hpp"

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"

namespace Game {

void PoolsCheck::Awake() {
  if (_isAdd) {
    return;
  }
  _isAdd = true;
  if (engine::GameObject* pools = Pools.Get()) {
    engine::GameObject& made = engine::Instantiate(*pools);
    engine::Engine::Current().DontDestroyOnLoad(made);
  }
}

engine::Component* PoolsCheck::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<PoolsCheck>();
  clone->Pools = Pools;
  return clone;
}

}  // namespace Game
