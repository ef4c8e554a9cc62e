#include "content/scene/game_scene.hpp"

#include "game/config/settings.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"

namespace content {

void RegisterGameScene(engine::Engine& engine, Configuration configuration,
                       std::function<void(engine::Engine&)> extra) {
  engine.RegisterScene(kGameSceneName, [configuration, extra](engine::Engine& e) {
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    configuration.ApplyTo(*e.CreateGameObject("Settings").AddComponent<Game::Settings>());
    e.CreateGameObject("LevelController").AddComponent<Game::LevelController>();
    if (extra) {
      extra(e);
    }
  });
}

}  // namespace content
