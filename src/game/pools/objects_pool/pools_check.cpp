/*
 * Guards the making of the pools object with a flag kept in the engine's layer state, not in the
 * component, so it outlasts a scene reload.
 */
#include "game/pools/objects_pool/pools_check.hpp"

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"

namespace Game {
namespace {

// The run's flag, false when the engine starts.
struct PoolsCheckState {
  explicit PoolsCheckState(engine::Engine& /*engine*/) {}
  bool isAdd = false;
};

}  // namespace

bool& PoolsCheck::_isAdd() {
  return engine::Engine::Current().LayerState<PoolsCheckState>().isAdd;
}

bool PoolsCheck::IsAdded() {
  return _isAdd();
}

void PoolsCheck::Awake() {
  if (_isAdd()) {
    return;
  }
  // Set before Instantiate, so a PoolsCheck that wakes during the copying returns early; an empty
  // Pools uses up the run's attempt too.
  _isAdd() = true;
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
