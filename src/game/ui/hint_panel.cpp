/*
 * Builds a row of picture slots once, then lets the match manager's events drive them: level
 * creation fills the slots, level start lowers the panel and level finish raises it. The slots are
 * reused, so filling them begins by hiding them all.
 */
#include "game/ui/hint_panel.hpp"

#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "engine/instantiate.hpp"
#include "game/config/settings.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "tween/tweens.hpp"

namespace Game {

void HintPanel::Awake() {
  // The slots must exist before LevelCreated can reach SetItem.
  Create();
  _startPosition = GetTransform().Position();
  _matchManager = MatchManager::Instance();
  _levelController = LevelController::Instance();
  _subscriptions.Add<&HintPanel::SetItem>(_matchManager->LevelCreated, this);
  _subscriptions.Add<&HintPanel::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&HintPanel::LevelFinished>(_matchManager->LevelFinished, this);
}

void HintPanel::Create() {
  _hints.clear();
  // A negative count would turn into a huge size in the cast.
  _hints.reserve(static_cast<size_t>(std::max(maxCount, 0)));
  engine::MeshRenderer* source = imageTemplate.Get();
  engine::GameObject* parent = root.Get();
  if (source == nullptr || parent == nullptr) {
    return;
  }
  for (int32_t i = 0; i < maxCount; ++i) {
    engine::MeshRenderer* slot = engine::Instantiate(*source, &parent->GetTransform());
    slot->GetTransform().SetLocalPosition({static_cast<float>(i) * kSlotSpacing, 0.0f, 0.0f});
    _hints.emplace_back(slot);
  }
}

void HintPanel::Hide() {
  for (const auto& hint : _hints) {
    if (engine::MeshRenderer* renderer = hint.Get()) {
      renderer->SetEnabled(false);
    }
  }
}

void HintPanel::SetItem(const LevelDataPtr& levelData) {
  // A level with fewer forbidden types would otherwise keep the previous level's extra pictures.
  Hide();
  const std::vector<int32_t>& outlaws = levelData->OutlawItems();
  Game::ItemTypeStorage& types = Settings::ItemTypeStorage();
  // More forbidden types than slots: the first ones are shown.
  const size_t shown = std::min(outlaws.size(), _hints.size());
  // The pictures are for the eye: where no frame is shown none is drawn.
  const bool drawn = engine::Screen::Shown();
  for (size_t i = 0; i < shown; ++i) {
    engine::MeshRenderer* renderer = _hints[i].Get();
    const auto type = static_cast<size_t>(outlaws[i]);
    // A negative type becomes a huge value in the cast, so this one bound rejects it too. A
    // skipped entry leaves its slot hidden and the later pictures keep their places.
    if (renderer == nullptr || type >= types.ItemTypes.size()) {
      continue;
    }
    if (drawn) {
      renderer->GetMaterial()->SetTexture("_MainTex", types.HintImageOf(type, false));
    }
    renderer->SetEnabled(true);
  }
}

void HintPanel::OnLevelStarted(const LevelDataPtr& /*levelData*/) {
  engine::Transform& transform = GetTransform();
  tween::Tweens::Current().MoveY(transform, transform.Position().y - kLowerBy, 0.55f);
  // From here on another LevelCreated no longer changes this panel's pictures.
  _matchManager->LevelCreated.Remove<&HintPanel::SetItem>(this);
}

void HintPanel::LevelFinished(const LevelDataPtr& /*levelData*/) {
  // Goes to the height recorded in Awake, not up by a fixed step, so it ends there wherever the
  // lowering left it.
  tween::Tweens::Current().MoveY(GetTransform(), _startPosition.y, 0.45f);
}

}  // namespace Game
