/*
 * Pairs each stored key declared in the header with its kind, so a key added there belongs in this
 * list as well.
 */
#include "game/extras/extra_keys.hpp"

namespace Game {

engine::StoredKinds ExtraKeys::StoredKinds() {
  return {{kExpertMode, engine::StoredKind::Int},
          {kBestLevelMoney, engine::StoredKind::Int},
          {kLongestRun, engine::StoredKind::Int},
          {kExpertBestLevelMoney, engine::StoredKind::Int},
          {kExpertLongestRun, engine::StoredKind::Int},
          {kSwipeHintShown, engine::StoredKind::Int}};
}

}  // namespace Game
