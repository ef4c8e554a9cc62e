/*
 * Keeps the hint board's pictures in line with the expert switch. Until a level starts, each late
 * frame step applies the switch as it stands; the start applies it once more and ends the polling.
 * A slot's type is found from the texture it shows, so no record is kept of which item sits where.
 */
#include "game/extras/expert_board_look.hpp"

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/config/settings.hpp"
#include "game/extras/expert_mode.hpp"
#include "game/match/match_manager.hpp"
#include "game/ui/hint_panel.hpp"

namespace Game {

void ExpertBoardLook::Start() {
  if (MatchManager* hub = MatchManager::FindInstance()) {
    _subscriptions.Add<&ExpertBoardLook::OnLevelStarted>(hub->LevelStarted, this);
  }
}

void ExpertBoardLook::LateUpdate() {
  if (!_started) {
    Show(ExpertMode::IsOn());
  }
}

void ExpertBoardLook::OnLevelStarted(const LevelDataPtr& /*level*/) {
  _started = true;
  Show(ExpertMode::IsOn());
}

void ExpertBoardLook::Show(bool expert) {
  const HintPanel* board = panel.Get();
  if (board == nullptr) {
    return;
  }
  Game::ItemTypeStorage& storage = Settings::ItemTypeStorage();
  const std::vector<ItemTypeSettings>& types = storage.ItemTypes;
  for (const auto& slot : board->Hints()) {
    engine::MeshRenderer* renderer = slot.Get();
    if (renderer == nullptr || !renderer->Enabled()) {
      continue;
    }
    // The panel gave the slot its own material; its picture tells the type. A picture not drawn
    // yet is none, which tells nothing.
    const std::shared_ptr<engine::Texture> shown = renderer->GetMaterial()->GetTexture("_MainTex");
    if (shown == nullptr) {
      continue;
    }
    for (size_t i = 0; i < types.size(); ++i) {
      const ItemTypeSettings& type = types[i];
      // Either look identifies the type, so a slot can be changed in both directions.
      if (shown != type.HintImage && shown != type.ExpertHintImage) {
        continue;
      }
      const std::shared_ptr<engine::Texture>& drawn =
          expert ? storage.HintImageOf(i, true) : type.HintImage;
      // Where the storage gives no expert picture, the ordinary one stays.
      const std::shared_ptr<engine::Texture>& wanted = drawn ? drawn : type.HintImage;
      // This runs every frame before the level, so the material is written only on a change.
      if (wanted != shown) {
        renderer->GetMaterial()->SetTexture("_MainTex", wanted);
      }
      break;
    }
  }
}

}  // namespace Game
