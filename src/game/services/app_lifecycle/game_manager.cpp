#include "game/services/app_lifecycle/game_manager.hpp"

void GameManager::RestartGame() {
  engine::Engine& engine = engine::Engine::Current();
  engine.LoadScene(engine.ActiveScene().Name());
}
