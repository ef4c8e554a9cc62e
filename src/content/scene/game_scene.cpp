#include "content/scene/game_scene.hpp"

#include "content/scene/conveyor_builder.hpp"
#include "content/scene/interface_builder.hpp"
#include "game/cases/box_factory.hpp"
#include "game/cases/box_items_factory.hpp"
#include "game/config/settings.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/control_manager.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"
#include "game/match/swipe_controller.hpp"
#include "game/services/app_lifecycle/game_manager.hpp"

namespace content {

void RegisterGameScene(engine::Engine& engine, GameContent content,
                       std::function<void(engine::Engine&)> extra) {
  engine.RegisterScene(kGameSceneName, [content, extra](engine::Engine& e) {
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    content.configuration.ApplyTo(*e.CreateGameObject("Settings").AddComponent<Game::Settings>());
    BuildConveyor(e, content.conveyor);
    e.CreateGameObject("LevelController").AddComponent<Game::LevelController>();
    e.CreateGameObject("MatchManager").AddComponent<Game::MatchManager>();
    e.CreateGameObject("ControlManager").AddComponent<ControlManager>();
    e.CreateGameObject("SwipeController").AddComponent<Game::SwipeController>();
    e.CreateGameObject("ScoreController").AddComponent<Game::ScoreController>();
    e.CreateGameObject("BoxFactory").AddComponent<Game::BoxFactory>();
    e.CreateGameObject("BoxItemsFactory").AddComponent<Game::BoxItemsFactory>();
    e.CreateGameObject("CaseFactory").AddComponent<Game::CaseFactory>();
    e.CreateGameObject("ConveyorController").AddComponent<Game::ConveyorController>();
    e.CreateGameObject("GameManager").AddComponent<GameManager>();
    BuildInterface(e);
    if (extra) {
      extra(e);
    }
  });
}

}  // namespace content
