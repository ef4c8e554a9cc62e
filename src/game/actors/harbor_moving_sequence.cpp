/*
 * Fills the base's step list for a vehicle without clips.
 */
#include "game/actors/harbor_moving_sequence.hpp"

#include "game/config/settings.hpp"

namespace Game {

HarborMovingSequence::HarborMovingSequence(TruckObject* truck, engine::GameObject* start,
                                           const std::vector<engine::Ref<TruckPathPoint>>& points)
    : MovingSequenceBase(truck, start, points) {
  // The two waits follow each other, so it stands for their sum; points needs three entries for
  // the last drive to start.
  _sequence = {
      [this] { MoveToPoint(0); },
      [this] { AwaitTime(Settings::TruckSettings().UnloadingTime); },
      [this] { AwaitTime(Settings::TruckSettings().UnloadingDelay); },
      [this] { MoveToPoint(2); },
  };
}

}  // namespace Game
