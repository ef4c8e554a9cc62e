#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/event.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "tween/ease.hpp"

namespace Game {

// One stretch of a vehicle's path: waypoints to drive through in a set time, turning either to
// face along the path or to a fixed orientation.
class TruckPathPoint : public engine::Component {
 public:
  using Component::Component;

  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::Ref<engine::GameObject> rotation;
  float moveTime = 3.0f;
  float rotationTime = 1.0f;
  bool lookAtMode = false;
  tween::Ease easeMode = tween::Ease::Linear;

  // Raised when the drive along the stretch completes.
  engine::Event<> Finished;

  // Drives car from where it stands through the waypoints.
  void StartMove(engine::Transform& car);

 protected:
  void Awake() override;

 private:
  void OnFinished();

  engine::Ref<engine::GameObject> _car;
  std::vector<glm::vec3> _waypoints = std::vector<glm::vec3>(1);
};

}  // namespace Game
