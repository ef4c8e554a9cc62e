/*
 * Keeps the switch in the stored preferences alone, with no cached copy, so each query reads the
 * current value.
 */
#include "game/extras/expert_mode.hpp"

#include "engine/stored_settings.hpp"
#include "game/extras/extra_keys.hpp"

namespace Game {

bool ExpertMode::IsOn() {
  return engine::Prefs::GetInt(ExtraKeys::kExpertMode, 0) != 0;
}

void ExpertMode::Toggle() {
  engine::Prefs::SetInt(ExtraKeys::kExpertMode, IsOn() ? 0 : 1);
  engine::Prefs::Save();
}

}  // namespace Game
