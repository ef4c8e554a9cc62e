/*
 * Lights the green or red lamp after each judgement. The decision event only stores the side and
 * the result event then lights its lamp, so the decision has to arrive first. The colour tells
 * what the player chose, while being right or wrong only selects the time.
 */
#include "game/actors/x_ray_light_controller.hpp"

#include "game/config/settings.hpp"
#include "game/match/match_manager.hpp"

namespace Game {
namespace {
// How much longer than the case's hold in the scanner a lamp stays lit.
constexpr float kLampTimeFactor = 1.7f;
}  // namespace

float XRayLightController::successTime() {
  return Settings::LevelsStorage().SuccessTimeout;
}

float XRayLightController::failTime() {
  return Settings::LevelsStorage().FailTimeout;
}

void XRayLightController::Start() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&XRayLightController::OnPlayerDecision>(_matchManager->PlayerDecision, this);
  _subscriptions.Add<&XRayLightController::OnPlayerAnswerResult>(_matchManager->PlayerAnswerResult,
                                                                 this);
}

void XRayLightController::OnPlayerDecision(bool allow) {
  _playerAnswer = allow;
}

void XRayLightController::OnPlayerAnswerResult(bool isSuccess, int32_t /*points*/) {
  // A timeout of 2 seconds keeps the lamp lit for 1.7 * 2 = 3.4 seconds.
  const float time = kLampTimeFactor * (isSuccess ? successTime() : failTime());
  if (_playerAnswer) {
    ActivateGreen(time);
  } else {
    ActivateRed(time);
  }
}

void XRayLightController::ActivateGreen(float time) {
  if (LightView* red = redLight.Get()) {
    // The other lamp may still be running down from the last judgement, and both would shine at
    // once.
    red->SetActive(false);
  }
  if (LightView* green = greenLight.Get()) {
    // The float argument picks the timed overload, so the lamp goes dark by itself.
    green->SetActive(time);
  }
}

void XRayLightController::ActivateRed(float time) {
  if (LightView* green = greenLight.Get()) {
    green->SetActive(false);
  }
  if (LightView* red = redLight.Get()) {
    red->SetActive(time);
  }
}

}  // namespace Game
