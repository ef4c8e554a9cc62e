#include "game/ui/ui_level_results.hpp"

#include "engine/engine.hpp"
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
  // The scene is on its way out already (the next one loads in the background): a second press
  // asks for nothing more.
  if (!engine::Engine::Current().IsSceneLoadPending()) {
    Hub()->RestartScene();
  }
}

void UILevelResults::NextLevel() {
  RestartGame();
}

}  // namespace Game
