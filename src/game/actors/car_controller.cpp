/*
 * Runs a vehicle's drive over and over. Start builds the sequence chosen by StyleNumber and starts
 * it, Update advances it and the timer, and each finish sets the timer to start the same sequence
 * again after the configured pause.
 */
#include "game/actors/car_controller.hpp"

#include "engine/input.hpp"
#include "engine/time.hpp"
#include "game/actors/harbor_moving_sequence.hpp"
#include "game/actors/truck_moving_sequence.hpp"
#include "game/config/settings.hpp"

namespace Game {

void CarController::Start() {
  _timer = PrimitiveTimer();
  // The vehicles drive by for the eye alone: where nothing is shown they stay parked.
  if (!engine::Screen::Shown()) {
    return;
  }
  _truckSequence = CreateMovingSequence();
  if (!_truckSequence) {
    return;
  }
  // Subscribed before the start, so that a finish during StartSequence would be heard too.
  _subscriptions.Add<&CarController::OnFinished>(_truckSequence->Finished(), this);
  _truckSequence->StartSequence();
}

std::unique_ptr<IMovingSequence> CarController::CreateMovingSequence() {
  switch (StyleNumber) {
    case 0:
      return std::make_unique<TruckMovingSequence>(car.Get(), startPosition.Get(), points);
    case 1:
      return std::make_unique<HarborMovingSequence>(car.Get(), startPosition.Get(), points);
    // Any other style has no sequence, and Start and Update then do nothing more.
    default:
      return nullptr;
  }
}

void CarController::Update() {
  if (!_truckSequence) {
    return;
  }
  const float dt = engine::Time::DeltaTime();
  _truckSequence->Update(dt);
  _timer.Update(dt);
}

void CarController::OnFinished() {
  // The delegate is bound to a raw pointer, so _truckSequence must stay alive and unreplaced while
  // the timer is waiting.
  _timer.FireAfter(Settings::TruckSettings().IntervalTime,
                   engine::Delegate<>::Bind<&IMovingSequence::StartSequence>(_truckSequence.get()));
}

}  // namespace Game
