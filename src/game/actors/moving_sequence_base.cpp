/*
 * Runs a list of steps one after another. RunStep calls the current step, which starts a drive, a
 * clip or a wait, and its completion comes back through OnNextStepAction, which moves on. Derived
 * constructors fill _sequence, so it is ready before StartSequence, and the waits need Update
 * called regularly.
 */
#include "game/actors/moving_sequence_base.hpp"

#include "tween/tweens.hpp"

namespace Game {

MovingSequenceBase::MovingSequenceBase(TruckObject* truck, engine::GameObject* start,
                                       const std::vector<engine::Ref<TruckPathPoint>>& points)
    : _truck(truck), _start(start), _points(points) {
  // Every source reports to one handler that does not ask who called, so a step should leave just
  // one completion pending.
  for (const auto& point : _points) {
    if (TruckPathPoint* p = point.Get()) {
      _subscriptions.Add<&MovingSequenceBase::OnNextStepAction>(p->Finished, this);
    }
  }
  if (truck != nullptr) {
    _subscriptions.Add<&MovingSequenceBase::OnNextStepAction>(truck->AnimationFinished, this);
  }
}

void MovingSequenceBase::StartSequence() {
  ResetPosition();
  _isActive = true;
  _currentStep = 0;
  RunStep();
}

void MovingSequenceBase::StopSequence() {
  _isActive = false;
  _timer.Stop();
}

void MovingSequenceBase::Update(float dt) {
  _timer.Update(dt);
}

void MovingSequenceBase::MoveToPoint(int32_t index) {
  TruckObject* truck = _truck.Get();
  // A scene with fewer stretches than the steps name leaves the vehicle where it stands.
  if (truck == nullptr || index < 0 || index >= static_cast<int32_t>(_points.size())) {
    return;
  }
  // Ends a drive or turn still running on the vehicle, so that two do not move it at once.
  tween::Tweens::Current().KillTarget(truck->Root());
  if (TruckPathPoint* point = _points[static_cast<size_t>(index)].Get()) {
    point->StartMove(truck->Root());
  }
}

void MovingSequenceBase::AwaitTime(float time) {
  _timer.FireAfter(time, engine::Delegate<>::Bind<&MovingSequenceBase::OnNextStepAction>(this));
}

void MovingSequenceBase::ResetPosition() {
  TruckObject* truck = _truck.Get();
  const engine::GameObject* start = _start.Get();
  if (truck == nullptr || start == nullptr) {
    return;
  }
  truck->Root().SetPosition(start->GetTransform().Position());
  truck->Root().SetEulerAngles(start->GetTransform().EulerAngles());
}

void MovingSequenceBase::OnNextStepAction() {
  // StopSequence halts only the timer; a drive or clip still under way may complete afterwards and
  // is ignored here.
  if (!_isActive) {
    return;
  }
  _currentStep += 1;
  if (_currentStep == StepCount()) {
    // Stopping comes before the event, so a listener that restarts the sequence at once is not
    // stopped again.
    StopSequence();
    _finished.Invoke();
    return;
  }
  RunStep();
}

void MovingSequenceBase::RunStep() {
  if (_currentStep >= 0 && _currentStep < StepCount()) {
    _sequence[static_cast<size_t>(_currentStep)]();
  }
}

}  // namespace Game
