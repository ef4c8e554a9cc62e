/*
 * Several presses before one Update collapse into a single ContinueGame call.
 */
#include "app/lib/start_driver.hpp"

#include "game/match/match_manager.hpp"

namespace app {

void StartDriver::Update() {
  if (_pressed) {
    _pressed = false;
    Game::MatchManager::Instance()->ContinueGame();
  }
}

}  // namespace app
