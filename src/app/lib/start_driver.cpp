#include "app/lib/start_driver.hpp"

#include "engine/time.hpp"
#include "game/levels/level_controller.hpp"

namespace app {

void StartDriver::Update() {
  if (engine::Time::FrameCount() == _startFrame) {
    Game::LevelController::Instance()->StartLevel();
  }
}

}  // namespace app
