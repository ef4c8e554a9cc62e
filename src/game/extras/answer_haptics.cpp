/*
 * Subscribes to the match's judged answers on waking and turns each result into one haptic
 * request, chosen by right or wrong alone; the points are ignored.
 */
#include "game/extras/answer_haptics.hpp"

#include "game/match/match_manager.hpp"
#include "game/services/settings/haptic_controller.hpp"

namespace Game {

void AnswerHaptics::Awake() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&AnswerHaptics::OnPlayerAnswerResult>(_matchManager->PlayerAnswerResult, this);
}

void AnswerHaptics::OnPlayerAnswerResult(bool isSuccess, int32_t /*points*/) {
  HapticController::UseHaptic(isSuccess ? HapticList::ImpactLight : HapticList::ImpactHeavy);
}

}  // namespace Game
