#pragma once

#include <vector>

#include "game/pools/orb_pool/clone_links.hpp"

namespace engine {
class Engine;
}

namespace OrbPoolObject {

class OrbPoolSceneObject;

// The spawn pool's state for one engine (engine_state.hpp): the enabled pools and the facade's
// map from clones to their pools. Two engines never see each other's pools.
struct OrbPoolState {
  explicit OrbPoolState(engine::Engine& /*engine*/) { pools.reserve(64); }

  std::vector<OrbPoolSceneObject*> pools;  // enabled, in the order they were enabled
  CloneLinks links;

  static OrbPoolState& Current();
};

}  // namespace OrbPoolObject
