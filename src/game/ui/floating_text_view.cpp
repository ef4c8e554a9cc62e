/*
 * Restarts one shared label for each non-zero result the match manager reports. Awake subscribes
 * and records the start point; the handler then puts the text back there, picks its look and runs
 * a move, a fade and a scale side by side.
 */
#include "game/ui/floating_text_view.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "game/match/match_manager.hpp"
#include "tween/tweens.hpp"
#include "uikit/ui_tweens.hpp"

namespace Game {

void FloatingTextView::Awake() {
  _matchManager = MatchManager::Instance();
  _startScale = glm::vec3(0.7f);
  _subscriptions.Add<&FloatingTextView::OnPlayerAnswerResult>(_matchManager->PlayerAnswerResult,
                                                              this);
  // Recorded once, because each flight leaves the object at the target.
  if (engine::GameObject* moved = textTransform.Get()) {
    _defaultPosition = moved->GetTransform().Position();
  }
  if (uikit::WorldLabel* label = text.Get()) {
    label->SetEnabled(false);
  }
}

void FloatingTextView::OnPlayerAnswerResult(bool isSuccess, int32_t points) {
  if (points == 0) {
    return;
  }
  engine::GameObject* moved = textTransform.Get();
  uikit::WorldLabel* label = text.Get();
  engine::GameObject* target = targetTransform.Get();
  if (moved == nullptr || label == nullptr || target == nullptr) {
    return;
  }
  tween::Tweens& tweens = tween::Tweens::Current();
  engine::Transform& transform = moved->GetTransform();
  transform.SetPosition(_defaultPosition);
  // A move or fade still running from the last result would keep writing the same position and
  // alpha.
  tweens.KillTarget(transform);
  tweens.KillTarget(*label);
  label->SetEnabled(true);
  if (isSuccess) {
    label->SetSharedMaterial(successMaterial);
    label->SetText("+" + std::to_string(points) + "$");
  } else {
    label->SetSharedMaterial(failMaterial);
    // A negative number brings its own minus sign, so only the success text adds one.
    label->SetText(std::to_string(points) + "$");
  }

  engine::Transform& own = label->GetTransform();
  if (!engine::Screen::Shown()) {
    // Only the eye follows the flight: where nothing is shown the text goes straight to where
    // the flight leaves it, and no tween runs every frame for it.
    transform.SetPosition(target->GetTransform().Position());
    label->SetAlpha(0.0f);
    own.SetLocalScale(_startScale);
    return;
  }
  const float time = animationTime;
  tweens.Move(transform, target->GetTransform().Position(), time);
  // The fade's three parts add up to the flight: with 1.2 seconds, 0.3 + 0.5 + 0.4.
  tweens.NewSequence()
      .Append(uikit::Fade(*label, 1.0f, 0.3f).SetEase(tween::Ease::InQuad))
      .Append(uikit::Fade(*label, 1.0f, time - 0.7f))
      .Append(uikit::Fade(*label, 0.0f, 0.4f).SetEase(tween::Ease::OutQuad))
      .SetTarget(*label);
  own.SetLocalScale(_startScale);
  // The pulse ends 0.05 seconds after the flight: with 1.2 seconds, 0.2 + 0.55 + 0.5 = 1.25.
  tweens.NewSequence()
      .Append(tweens.Scale(own, 1.0f, 0.2f).SetEase(tween::Ease::InQuad))
      .AppendInterval(time - 0.65f)
      .Append(tweens.Scale(own, 0.7f, 0.5f).SetEase(tween::Ease::OutQuad));
}

}  // namespace Game
