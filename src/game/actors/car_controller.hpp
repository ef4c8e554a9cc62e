#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/actors/i_moving_sequence.hpp"
#include "game/actors/truck_object.hpp"
#include "game/actors/truck_path_point.hpp"
#include "game/core/primitive_timer.hpp"

namespace Game {

// Runs one vehicle's sequence in an endless loop, restarting it from the start pose a fixed
// interval after it has finished.
class CarController : public engine::Component {
 public:
  using Component::Component;

  // 0 = truck, 1 = harbour vehicle; any other value runs nothing.
  int32_t StyleNumber = 0;
  engine::Ref<TruckObject> car;
  engine::Ref<engine::GameObject> startPosition;
  std::vector<engine::Ref<TruckPathPoint>> points;

  std::unique_ptr<IMovingSequence> CreateMovingSequence();
  IMovingSequence* Sequence() const { return _truckSequence.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnFinished();

  std::unique_ptr<IMovingSequence> _truckSequence;
  PrimitiveTimer _timer;
};

}  // namespace Game
