#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/event.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/actors/i_moving_sequence.hpp"
#include "game/actors/truck_object.hpp"
#include "game/actors/truck_path_point.hpp"
#include "game/core/primitive_timer.hpp"

namespace Game {

// What the truck's and the harbour vehicle's sequences share: the vehicle, its start pose, its
// path stretches, a fixed list of steps and the timer of the waiting steps. Any completion (a
// stretch driven, a clip's end, the timer) runs the next step while the sequence is active.
class MovingSequenceBase : public IMovingSequence {
 public:
  MovingSequenceBase(TruckObject* truck, engine::GameObject* start,
                     const std::vector<engine::Ref<TruckPathPoint>>& points);
  MovingSequenceBase(const MovingSequenceBase&) = delete;
  MovingSequenceBase& operator=(const MovingSequenceBase&) = delete;

  engine::Event<>& Finished() override { return _finished; }
  void StartSequence() override;
  void StopSequence() override;
  void Update(float dt) override;

  int32_t CurrentStep() const { return _currentStep; }
  bool IsActive() const { return _isActive; }
  int32_t StepCount() const { return static_cast<int32_t>(_sequence.size()); }

 protected:
  void MoveToPoint(int32_t index);
  void AwaitTime(float time);
  TruckObject* Truck() const { return _truck.Get(); }

  std::vector<std::function<void()>> _sequence;

 private:
  void ResetPosition();
  void OnNextStepAction();
  void RunStep();

  engine::Ref<TruckObject> _truck;
  engine::Ref<engine::GameObject> _start;
  std::vector<engine::Ref<TruckPathPoint>> _points;
  int32_t _currentStep = 0;
  bool _isActive = false;
  PrimitiveTimer _timer;
  engine::Event<> _finished;
  engine::Subscriptions _subscriptions;
};

}  // namespace Game
