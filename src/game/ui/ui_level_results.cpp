#include "game/ui/ui_level_results.hpp"

#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"

namespace Game {

void UILevelResults::Awake() {
  GetGameObject().SetActive(false);
}

void UILevelResults::Start() {
  _matchManager = MatchManager::Instance();
}

void UILevelResults::OpenWindow() {
  UIBaseWindow::OpenWindow();
  if (uikit::Label* label = pointsText.Get()) {
    label->SetText(std::to_string(ScoreController::Instance()->LevelScore()) + "$");
  }
}

void UILevelResults::CloseWindow() {
  UIBaseWindow::CloseWindow();
}

MatchManager* UILevelResults::Hub() {
  // A press can come before the first start step of a window opened this very frame.
  if (!_matchManager) {
    _matchManager = MatchManager::Instance();
  }
  return _matchManager.Get();
}

void UILevelResults::RestartGame() {
  Hub()->RestartScene();
}

void UILevelResults::NextLevel() {
  Hub()->RestartScene();
}

}  // namespace Game
