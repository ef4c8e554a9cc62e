/*
 * Keeps the reached level and the money as two integers in the engine's stored settings; both read
 * as 0 until first set.
 */
#include "game/levels/save_manager.hpp"

#include "engine/stored_settings.hpp"
#include "game/extras/extra_keys.hpp"

namespace Game {
namespace {
constexpr const char* kLevelKey = "CurrentLevel";
constexpr const char* kMoneyKey = "Money";
}  // namespace

int32_t SaveManager::GetCurrentLevel() {
  return engine::Prefs::GetInt(kLevelKey, 0);
}

void SaveManager::SetLevel(int32_t level) {
  engine::Prefs::SetInt(kLevelKey, level);
  // Within an open PrefsBatch, as when LevelController finishes a level, this joins the batch's
  // single write.
  engine::Prefs::Save();
}

int32_t SaveManager::GetScore() {
  return engine::Prefs::GetInt(kMoneyKey, 0);
}

void SaveManager::SetScore(int32_t money) {
  engine::Prefs::SetInt(kMoneyKey, money);
  engine::Prefs::Save();
}

// Starts from the extra keys' kinds; a key added above needs its kind here too.
engine::StoredKinds SaveManager::StoredKinds() {
  engine::StoredKinds kinds = ExtraKeys::StoredKinds();
  kinds.emplace(kLevelKey, engine::StoredKind::Int);
  kinds.emplace(kMoneyKey, engine::StoredKind::Int);
  return kinds;
}

}  // namespace Game
