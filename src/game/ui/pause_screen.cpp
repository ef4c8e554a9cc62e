/*
 * Compares the engine's pause state with the screen object's active flag on each update event and
 * acts only when they differ.
 */
#include "game/ui/pause_screen.hpp"

#include "engine/engine.hpp"
#include "game/core/update_manager.hpp"

namespace Game {

void PauseScreen::Awake() {
  _subscriptions.Add<&PauseScreen::UpdateThis>(UpdateManager::UpdateThis, this);
  // Matches the screen to the pause state at once, without waiting for the first event.
  UpdateThis();
}

void PauseScreen::UpdateThis() {
  engine::GameObject* shown = screen.Get();
  const bool paused = engine::Engine::Current().GetPause().IsPaused();
  if (shown == nullptr || shown->ActiveSelf() == paused) {
    return;
  }
  if (paused) {
    if (UILocalization* text = hint.Get()) {
      const char* key =
          engine::Engine::Current().GetInput().TouchInput() ? kTouchHintKey : kHintKey;
      if (text->Key() != key) {
        text->SetKey(key);
        text->Localize();
      }
    }
  }
  shown->SetActive(paused);
}

}  // namespace Game
