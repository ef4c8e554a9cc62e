/*
 * Runs a swipe lesson from the match events. A level start arms it, the first case to await a
 * decision disarms it and shows the hint, and a decision or the level's end hides it. While it
 * shows, a frame hook moves and fades the hand by _clock; the hook is added on show and removed in
 * Hide, so the two must stay paired.
 */
#include "game/extras/swipe_hand_hint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/stored_settings.hpp"
#include "engine/time.hpp"
#include "game/core/update_manager.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"
#include "game/ui/ui_text.hpp"

namespace Game {

void SwipeHandHint::Awake() {
  _matchManager = MatchManager::Instance();
  // Its own events and the frame hook it takes while it shows: that allocates nothing.
  _subscriptions.Reserve(5);
  _subscriptions.Add<&SwipeHandHint::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&SwipeHandHint::OnAwaitPlayerDecision>(_matchManager->AwaitPlayerDecision,
                                                            this);
  _subscriptions.Add<&SwipeHandHint::OnPlayerDecision>(_matchManager->PlayerDecision, this);
  _subscriptions.Add<&SwipeHandHint::OnLevelFinished>(_matchManager->LevelFinished, this);
  if (uikit::Picture* picture = hand.Get()) {
    // The hand's own position is the centre of the stroke; each frame offsets from it, so the
    // movement never accumulates.
    _handStart = picture->GetTransform().LocalPosition();
  }
  if (engine::GameObject* object = root.Get()) {
    object->SetActive(false);
  }
}

void SwipeHandHint::OnLevelStarted(const LevelDataPtr& /*level*/) {
  _armed = LevelController::Instance()->CurrentLevel() == 0 &&
           engine::Prefs::GetInt(ExtraKeys::kSwipeHintShown, 0) == 0;
}

void SwipeHandHint::OnAwaitPlayerDecision(CaseData& boxData) {
  if (!_armed) {
    return;
  }
  // Disarmed at once, so later cases of the level don't show it.
  _armed = false;
  _showing = true;
  _left = !ScoreController::IsContainsOutlaw(boxData);
  _clock = 0.0f;
  if (uikit::Label* label = caption.Get()) {
    label->SetText(UiText(_left ? "hand_accept" : "hand_deny"));
  }
  if (uikit::Label* label = chevrons.Get()) {
    // The guillemets are in every font the game may use; arrows are not.
    label->SetText(_left ? "\xC2\xAB \xC2\xAB \xC2\xAB" : "\xC2\xBB \xC2\xBB \xC2\xBB");
    label->GetTransform().SetLocalPosition(glm::vec3(
        (_left ? -1.0f : 1.0f) * kStroke * 0.5f, label->GetTransform().LocalPosition().y, 0.0f));
  }
  if (engine::GameObject* object = root.Get()) {
    object->SetActive(true);
  }
  _subscriptions.Add<&SwipeHandHint::UpdateThis>(UpdateManager::UpdateThis, this);
  // Places the hand at the start of its stroke with alpha 0 now, before the first hooked frame.
  UpdateThis();
}

void SwipeHandHint::UpdateThis() {
  if (!_showing) {
    return;
  }
  uikit::Picture* picture = hand.Get();
  if (picture == nullptr) {
    return;
  }
  // A stroke out from the middle, easing off, a short rest at its end, and back at once.
  const float phase = std::fmod(_clock, kPeriod) / kPeriod;
  _clock += engine::Time::DeltaTime();
  // Travel ends at phase 0.7, 0.91 s into the 1.3 s period. For a left swipe x goes from 150 to
  // -150; at phase 0.35 travel is 0.5, eased is 0.75 and x is already -75.
  const float travel = std::min(1.0f, phase / 0.7f);
  const float eased = 1.0f - (1.0f - travel) * (1.0f - travel);
  const float x = (_left ? -1.0f : 1.0f) * kStroke * (eased - 0.5f);
  picture->GetTransform().SetLocalPosition(_handStart + glm::vec3(x, 0.0f, 0.0f));
  const float fadeIn = std::min(1.0f, phase / 0.12f);
  // The hand is transparent when the phase wraps, which hides its jump back to the start.
  const float fadeOut = phase > 0.8f ? std::max(0.0f, 1.0f - (phase - 0.8f) / 0.2f) : 1.0f;
  picture->SetAlpha(fadeIn * fadeOut);
}

void SwipeHandHint::OnPlayerDecision(bool /*isAllow*/) {
  if (!_showing) {
    return;
  }
  Hide();
  // Stored only after a real decision; a level that ends first leaves the key unset.
  engine::Prefs::SetInt(ExtraKeys::kSwipeHintShown, 1);
  engine::Prefs::Save();
}

void SwipeHandHint::OnLevelFinished(const LevelDataPtr& /*level*/) {
  _armed = false;
  if (_showing) {
    Hide();
  }
}

void SwipeHandHint::Hide() {
  _showing = false;
  UpdateManager::UpdateThis.Remove<&SwipeHandHint::UpdateThis>(this);
  if (engine::GameObject* object = root.Get()) {
    object->SetActive(false);
  }
}

}  // namespace Game
