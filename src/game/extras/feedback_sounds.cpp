/*
 * Plays one sound for each event of a level, by subscribing on waking to the match manager and the
 * countdown. One flag, raised at the level's start and dropped at its end, gates the arrival
 * sound; the other handlers play whenever their event is raised.
 */
#include "game/extras/feedback_sounds.hpp"

#include "game/extras/level_countdown.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/settings/sound_controller.hpp"

namespace Game {

void FeedbackSounds::Awake() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&FeedbackSounds::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&FeedbackSounds::OnAwaitPlayerDecision>(_matchManager->AwaitPlayerDecision,
                                                             this);
  _subscriptions.Add<&FeedbackSounds::OnPlayerAnswerResult>(_matchManager->PlayerAnswerResult,
                                                            this);
  // The countdown raises this only when the whole number of seconds left changes, so a second
  // sounds once however many frames it spans.
  _subscriptions.Add<&FeedbackSounds::OnSecondBegan>(LevelCountdown::Instance()->SecondBegan, this);
  _subscriptions.Add<&FeedbackSounds::OnLevelFinished>(_matchManager->LevelFinished, this);
}

void FeedbackSounds::OnLevelStarted(const LevelDataPtr& /*level*/) {
  _running = true;
}

void FeedbackSounds::OnAwaitPlayerDecision(CaseData& /*boxData*/) {
  // A case that reaches the scanner before the level starts is silent too.
  if (_running) {
    SoundController::Instance()->PlaySound(SoundsList::CaseArrived, kArrivalVolume);
  }
}

void FeedbackSounds::OnPlayerAnswerResult(bool isSuccess, int32_t /*points*/) {
  if (isSuccess) {
    SoundController::Instance()->PlaySound(SoundsList::Money, kRightVolume);
  } else {
    SoundController::Instance()->PlaySound(SoundsList::Unavail, kWrongVolume);
  }
}

void FeedbackSounds::OnSecondBegan(int32_t /*secondsLeft*/) {
  SoundController::Instance()->PlaySound(SoundsList::Countdown, kCountdownVolume);
}

void FeedbackSounds::OnLevelFinished(const LevelDataPtr& /*level*/) {
  _running = false;
  SoundController::Instance()->PlaySound(SoundsList::LevelEnd, kLevelEndVolume);
}

}  // namespace Game
