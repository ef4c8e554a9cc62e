/*
 * On Awake, switches off every listed style object, then switches on the one that the saved level
 * selects.
 */
#include "game/ui/style_controller.hpp"

#include "game/levels/save_manager.hpp"

namespace Game {

int32_t StyleController::GetStyle(int32_t level) {
  // Levels 0 to 2 give 0, 3 to 5 give 1, and 6 to 8 give 0 again.
  return (level / 3) & 1;
}

void StyleController::Awake() {
  const int32_t level = SaveManager::GetCurrentLevel();
  for (const auto& style : Styles) {
    if (engine::GameObject* object = style.Get()) {
      object->SetActive(false);
    }
  }
  const auto chosen = static_cast<size_t>(GetStyle(level));
  if (chosen < Styles.size()) {
    if (engine::GameObject* object = Styles[chosen].Get()) {
      object->SetActive(true);
    }
  }
}

}  // namespace Game
