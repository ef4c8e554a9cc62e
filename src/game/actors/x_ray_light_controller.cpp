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
  _matchManager->PlayerDecision.Add<&XRayLightController::OnPlayerDecision>(this);
  _matchManager->PlayerAnswerResult.Add<&XRayLightController::OnPlayerAnswerResult>(this);
}

void XRayLightController::OnDestroy() {
  if (MatchManager* hub = _matchManager.Get()) {
    hub->PlayerDecision.Remove<&XRayLightController::OnPlayerDecision>(this);
    hub->PlayerAnswerResult.Remove<&XRayLightController::OnPlayerAnswerResult>(this);
  }
}

void XRayLightController::OnPlayerDecision(bool allow) {
  _playerAnswer = allow;
}

void XRayLightController::OnPlayerAnswerResult(bool isSuccess, int32_t /*points*/) {
  const float time = kLampTimeFactor * (isSuccess ? successTime() : failTime());
  if (_playerAnswer) {
    ActivateGreen(time);
  } else {
    ActivateRed(time);
  }
}

void XRayLightController::ActivateGreen(float time) {
  if (LightView* red = redLight.Get()) {
    red->SetActive(false);
  }
  if (LightView* green = greenLight.Get()) {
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
