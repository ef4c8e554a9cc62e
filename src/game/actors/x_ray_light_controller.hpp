#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "game/actors/light_view.hpp"

namespace Game {

class MatchManager;

// The scanner's two signal lamps: after each judgement the lamp of the decision's side lights,
// for longer after a wrong answer than after a right one.
class XRayLightController : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<LightView> greenLight;
  engine::Ref<LightView> redLight;

  static float successTime();
  static float failTime();

  void OnPlayerDecision(bool allow);
  void OnPlayerAnswerResult(bool isSuccess, int32_t points);

 protected:
  void Start() override;

 private:
  void ActivateGreen(float time);
  void ActivateRed(float time);

  bool _playerAnswer = false;
  engine::Ref<MatchManager> _matchManager;
};

}  // namespace Game
