/*
 * Lists the truck's seven steps for the base, which runs each one when the step before it reports
 * completion.
 */
#include "game/actors/truck_moving_sequence.hpp"

#include "game/config/settings.hpp"

namespace Game {

TruckMovingSequence::TruckMovingSequence(TruckObject* truck, engine::GameObject* start,
                                         const std::vector<engine::Ref<TruckPathPoint>>& points)
    : MovingSequenceBase(truck, start, points) {
  // The settings are read when each step runs.
  _sequence = {
      [this] { MoveToPoint(0); },
      [this] {
        // Without a truck no clip starts and no completion follows, so the sequence stays at this
        // step.
        if (TruckObject* t = Truck()) {
          // This step ends when the clip's end event makes the truck raise AnimationFinished.
          t->StartUpAnimation(Settings::TruckSettings().AnimationSpeed);
        }
      },
      [this] { AwaitTime(Settings::TruckSettings().UnloadingTime); },
      [this] {
        if (TruckObject* t = Truck()) {
          t->StartDownAnimation(Settings::TruckSettings().AnimationSpeed);
        }
      },
      [this] { AwaitTime(Settings::TruckSettings().UnloadingDelay); },
      [this] { MoveToPoint(1); },
      [this] { MoveToPoint(2); },
  };
}

}  // namespace Game
