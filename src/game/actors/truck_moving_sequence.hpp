#pragma once

#include "game/actors/moving_sequence_base.hpp"

namespace Game {

// The truck: drives in, lifts its bed, waits the unloading time, lowers it, waits the unloading
// delay, and drives off over two stretches.
class TruckMovingSequence : public MovingSequenceBase {
 public:
  TruckMovingSequence(TruckObject* truck, engine::GameObject* start,
                      const std::vector<engine::Ref<TruckPathPoint>>& points);
};

}  // namespace Game
