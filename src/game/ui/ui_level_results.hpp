#pragma once

#include "engine/ref.hpp"
#include "game/ui/ui_base_window.hpp"
#include "uikit/button.hpp"
#include "uikit/label.hpp"

namespace Game {

class MatchManager;

// The window that shows what the level earned; the match opens it after a level has finished,
// and either of its buttons reloads the scene for the next level.
class UILevelResults : public UIBaseWindow<UILevelResults> {
 public:
  using UIBaseWindow::UIBaseWindow;

  engine::Ref<uikit::Button> nextLevelButton;
  engine::Ref<uikit::Label> pointsText;

  void OpenWindow() override;
  void CloseWindow() override;
  void RestartGame();
  void NextLevel();

 protected:
  // Only switches itself off: the window is closed from the start without the base's set-up.
  void Awake() override;
  void Start() override;

 private:
  MatchManager* Hub();

  engine::Ref<MatchManager> _matchManager;
};

}  // namespace Game
