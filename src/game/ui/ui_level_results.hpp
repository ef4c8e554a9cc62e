#pragma once

#include "game/ui/ui_base_window.hpp"

namespace Game {

// The window that shows what the level earned; the match opens it after a level has finished.
// Its score text and its two buttons come with the UI toolkit.
class UILevelResults : public UIBaseWindow<UILevelResults> {
 public:
  using UIBaseWindow::UIBaseWindow;
};

}  // namespace Game
