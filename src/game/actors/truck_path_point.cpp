#include "game/actors/truck_path_point.hpp"

#include "tween/tweens.hpp"

namespace Game {
namespace {
// Share of the path the vehicle looks ahead by when it faces along it.
constexpr float kLookAhead = 0.0001f;
constexpr int kPathResolution = 10;
}  // namespace

void TruckPathPoint::Awake() {
  // Room for every waypoint, so a drive allocates nothing.
  _waypoints.reserve(targets.size());
}

void TruckPathPoint::StartMove(engine::Transform& car) {
  _car = &car.GetGameObject();
  _waypoints.clear();
  for (const auto& target : targets) {
    if (const engine::GameObject* t = target.Get()) {
      _waypoints.push_back(t->GetTransform().Position());
    }
  }
  tween::PathOptions options;
  options.type = tween::PathType::CatmullRom;
  options.resolution = kPathResolution;
  options.lookAtPath = lookAtMode;
  options.lookAhead = kLookAhead;
  tween::Tweens& tweens = tween::Tweens::Current();
  // The stretch may go before the drive does; its completion then has nobody to tell.
  engine::Ref<TruckPathPoint> self = this;
  tweens.Path(car, _waypoints, moveTime, options).SetEase(easeMode).OnComplete([self] {
    if (TruckPathPoint* point = self.Get()) {
      point->OnFinished();
    }
  });
  if (!lookAtMode) {
    if (const engine::GameObject* turn = rotation.Get()) {
      tweens.Rotate(car, turn->GetTransform().EulerAngles(), rotationTime);
    }
  }
}

void TruckPathPoint::OnFinished() {
  if (engine::GameObject* car = _car.Get()) {
    tween::Tweens::Current().KillTarget(car->GetTransform());
  }
  Finished.Invoke();
}

}  // namespace Game
