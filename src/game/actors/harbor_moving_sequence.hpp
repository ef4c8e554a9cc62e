#pragma once

#include "game/actors/moving_sequence_base.hpp"

namespace Game {

// The harbour vehicle: comes in, waits the unloading time and the unloading delay, and leaves
// by the third stretch (the second is not driven, but the scene still gives three).
class HarborMovingSequence : public MovingSequenceBase {
 public:
  HarborMovingSequence(TruckObject* truck, engine::GameObject* start,
                       const std::vector<engine::Ref<TruckPathPoint>>& points);
};

}  // namespace Game
