/*
 * Deactivates its own object on a pointer press; the release does nothing.
 */
#include "game/ui/start_game.hpp"

#include "engine/game_object.hpp"

namespace Game {

void StartGame::OnPointerDown(const uikit::PointerEventData& /*data*/) {
  GetGameObject().SetActive(false);
}

void StartGame::OnPointerUp(const uikit::PointerEventData& /*data*/) {}

}  // namespace Game
