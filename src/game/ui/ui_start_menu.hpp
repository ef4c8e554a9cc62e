#pragma once

#include <string>

#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/label.hpp"

namespace Game {

class MatchManager;

// The screen before a level: shows the total money and starts the level from its button.
class UIStartMenu : public MonoSingleton<UIStartMenu> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Ref<uikit::CanvasGroup> canvasGroup;
  engine::Ref<uikit::Label> moneyText;
  engine::Ref<uikit::Button> button;

  // Starts the level and fades the menu and the start overlay out, once in the menu's life.
  void StartMatch();
  void Hide();

  // "<size=F+5>$</size>", a hair space and the grouped money, F the label's font size.
  static std::string MoneyText(float fontSize, int32_t money);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  bool _started = false;
};

}  // namespace Game
