#include "game/services/settings/ui_settings_opener.hpp"

#include "engine/game_object.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/settings/ui_settings_panel.hpp"

void UISettingsOpener::Start() {
  // A scene without a level (a test of the panel alone) has no hub to follow.
  if (Game::MatchManager* hub = Game::MatchManager::FindInstance()) {
    _subscriptions.Add<&UISettingsOpener::OnLevelStarted>(hub->LevelStarted, this);
  }
}

void UISettingsOpener::OnLevelStarted(const Game::LevelDataPtr& /*levelData*/) {
  if (UISettingsPanel* panel = UISettingsPanel::FindInstance()) {
    panel->Close();
  }
  GetGameObject().SetActive(false);
}
