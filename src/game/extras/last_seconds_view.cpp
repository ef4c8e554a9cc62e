#include "game/extras/last_seconds_view.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "game/core/update_manager.hpp"
#include "game/extras/level_countdown.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void LastSecondsView::Awake() {
  _matchManager = MatchManager::Instance();
  _countdown = LevelCountdown::Instance();
  // Its own events and the frame hook it takes at each level start: that allocates nothing.
  _subscriptions.Reserve(4);
  if (uikit::Picture* picture = fill.Get()) {
    _fillColor = picture->Color();
  }
  _subscriptions.Add<&LastSecondsView::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&LastSecondsView::OnLevelFinished>(_matchManager->LevelFinished, this);
  _subscriptions.Add<&LastSecondsView::OnSecondBegan>(_countdown->SecondBegan, this);
  Rest();
}

void LastSecondsView::OnLevelStarted(const LevelDataPtr& /*level*/) {
  _subscriptions.Add<&LastSecondsView::UpdateThis>(UpdateManager::UpdateThis, this);
}

void LastSecondsView::OnSecondBegan(int32_t secondsLeft) {
  _pulsing = true;
  if (uikit::Label* label = number.Get()) {
    label->SetText(std::to_string(secondsLeft));
    label->GetGameObject().SetActive(true);
  }
}

void LastSecondsView::UpdateThis() {
  if (!_pulsing) {
    return;
  }
  // Strongest as each second begins, gone before the next one.
  const float t = 1.0f - _countdown->SecondProgress();
  const float pulse = t * t;
  if (engine::GameObject* object = bar.Get()) {
    // Taller only: the bar is pivoted at its left end, and must not reach under the pause button.
    object->GetTransform().SetLocalScale({1.0f, 1.0f + kPulseScale * pulse, 1.0f});
  }
  if (uikit::Picture* picture = fill.Get()) {
    picture->SetColor(glm::mix(kAlarm, glm::vec4(1.0f, 0.55f, 0.45f, 1.0f), 0.5f * pulse));
  }
  if (uikit::Label* label = number.Get()) {
    const float s = 1.0f + 0.35f * pulse;
    label->GetTransform().SetLocalScale({s, s, 1.0f});
  }
}

void LastSecondsView::OnLevelFinished(const LevelDataPtr& /*level*/) {
  UpdateManager::UpdateThis.Remove<&LastSecondsView::UpdateThis>(this);
  Rest();
}

void LastSecondsView::Rest() {
  _pulsing = false;
  if (engine::GameObject* object = bar.Get()) {
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
  }
  if (uikit::Picture* picture = fill.Get()) {
    picture->SetColor(_fillColor);
  }
  if (uikit::Label* label = number.Get()) {
    label->GetGameObject().SetActive(false);
  }
}

}  // namespace Game
