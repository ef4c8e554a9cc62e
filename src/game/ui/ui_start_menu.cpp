/*
 * Prepares the start menu and takes it away again. Awake makes it visible and ready for presses,
 * Start writes the total money, and the first StartMatch continues the game and runs two fades
 * side by side, each switching its own object off at the end.
 */
#include "game/ui/ui_start_menu.hpp"

#include <cmath>

#include "engine/number_text.hpp"
#include "game/core/extensions.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"
#include "game/ui/start_text_inside.hpp"
#include "uikit/ui_tweens.hpp"

namespace Game {

void UIStartMenu::Awake() {
  if (uikit::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(1.0f);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
}

void UIStartMenu::Start() {
  _matchManager = MatchManager::Instance();
  if (uikit::Label* label = moneyText.Get()) {
    label->SetText(MoneyText(label->FontSize(), ScoreController::Instance()->GameScore()));
  }
}

std::string UIStartMenu::MoneyText(float fontSize, int32_t money) {
  const float size = fontSize + 5.0f;
  // A whole size is written without decimals: font size 30 gives 35, while 30.5 goes through
  // FloatText as 35.5.
  const std::string number = size == std::floor(size) ? std::to_string(static_cast<int64_t>(size))
                                                      : engine::FloatText(size);
  return "<size=" + number + ">$</size>\xE2\x80\x8A" + Extensions::GetThiusendString(money, false);
}

void UIStartMenu::StartMatch() {
  // The menu takes presses while it fades out; only the first one starts the level.
  if (_started) {
    return;
  }
  _started = true;
  // A press can come before Start has stored the match manager, so it is fetched here too.
  if (!_matchManager) {
    _matchManager = MatchManager::Instance();
  }
  _matchManager->ContinueGame();
  if (uikit::CanvasGroup* group = canvasGroup.Get()) {
    // The callback runs when the fade ends, so it holds a Ref and tests it instead of trusting a
    // raw this.
    engine::Ref<UIStartMenu> self(this);
    uikit::Fade(*group, 0.0f, 0.25f).OnComplete([self] {
      if (UIStartMenu* live = self.Get()) {
        live->Hide();
      }
    });
  }
  StartTextInside* inside = StartTextInside::Instance();
  if (uikit::CanvasGroup* group = inside->CanvasGroupInside.Get()) {
    engine::Ref<StartTextInside> ref(inside);
    uikit::Fade(*group, 0.0f, 0.25f).OnComplete([ref] {
      if (StartTextInside* live = ref.Get()) {
        live->GetGameObject().SetActive(false);
      }
    });
  }
}

void UIStartMenu::Hide() {
  GetGameObject().SetActive(false);
}

}  // namespace Game
