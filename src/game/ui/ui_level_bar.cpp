/*
 * Writes the level's number to a label and advances a slider by the frame time while a level runs.
 * Awake subscribes to three match events; the start event adds the per-frame handler and the
 * finish event removes it, so the bar advances between the two.
 */
#include "game/ui/ui_level_bar.hpp"

#include <string>

#include "engine/time.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void UILevelBar::Awake() {
  _matchManager = MatchManager::Instance();
  _levelController = LevelController::Instance();
  _subscriptions.Add<&UILevelBar::OnLevelCreated>(_matchManager->LevelCreated, this);
  _subscriptions.Add<&UILevelBar::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&UILevelBar::OnLevelFinished>(_matchManager->LevelFinished, this);
}

void UILevelBar::OnLevelCreated(const LevelDataPtr& levelData) {
  if (uikit::Label* label = text.Get()) {
    label->SetText(std::to_string(levelData->LevelNumber()));
  }
  // The label is written for one created level; after that this handler no longer listens.
  _matchManager->LevelCreated.Remove<&UILevelBar::OnLevelCreated>(this);
}

void UILevelBar::OnLevelStarted(const LevelDataPtr& levelData) {
  _subscriptions.Add<&UILevelBar::UpdateThis>(UpdateManager::UpdateThis, this);
  if (uikit::Slider* bar = slider.Get()) {
    bar->SetMinValue(0.0f);
    // With the level's time as the maximum, UpdateThis only has to sum up the frame times.
    bar->SetMaxValue(levelData->Time());
    bar->SetValue(0.0f);
  }
}

void UILevelBar::UpdateThis() {
  if (uikit::Slider* bar = slider.Get()) {
    bar->SetValue(bar->Value() + engine::Time::DeltaTime());
  }
}

void UILevelBar::OnLevelFinished(const LevelDataPtr& /*levelData*/) {
  UpdateManager::UpdateThis.Remove<&UILevelBar::UpdateThis>(this);
}

}  // namespace Game
