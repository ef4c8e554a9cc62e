#include "content/scene/game_scene.hpp"

#include "content/scene/actors_builder.hpp"
#include "content/scene/conveyor_builder.hpp"
#include "content/scene/extras_builder.hpp"
#include "content/scene/interface_builder.hpp"
#include "content/scene/settings_panel_builder.hpp"
#include "content/scene/stage_builder.hpp"
#include "engine/audio/audio_source.hpp"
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
#include "game/pools/objects_pool/pools_check.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "game/services/app_lifecycle/game_manager.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/notifications/push_notification.hpp"
#include "game/services/settings/setting_manager.hpp"
#include "game/services/settings/sound_controller.hpp"

namespace content {
namespace {

void BuildAppServices(engine::Engine& e, const GameContent& content,
                      engine::GameObject& startMenu) {
  // The language is chosen once per run and its table kept across loads.
  LocalText::Instance();
  e.CreateGameObject("SettingManager").AddComponent<SettingManager>()->PrivacyPolicyUrl =
      content.links.privacyPolicy;
  auto& sound = e.CreateGameObject("SoundController");
  auto* controller = sound.AddComponent<SoundController>();
  controller->AudioSourceSound = sound.AddComponent<engine::AudioSource>();
  controller->Sounds = content.sounds;
  BuildSettingsPanel(e, &startMenu);
}

}  // namespace

void RegisterGameScene(engine::Engine& engine, GameContent gameContent,
                       std::function<void(engine::Engine&)> extra) {
  // Each load reads the scene's files again where they changed (off the frame in a background
  // load); where they cannot be read, it logs why and builds from what the last load read.
  auto last = std::make_shared<GameContent>(std::move(gameContent));
  engine::SceneContentReader reader;
  if (!last->sceneFolder.empty()) {
    reader = [folder = last->sceneFolder] {
      return engine::SceneContent(ReadKeptSceneFiles(folder));
    };
  }
  auto build = [last, extra](engine::Engine& e) {
    if (const auto* files = std::any_cast<std::shared_ptr<const SceneFiles>>(&e.LoadedContent())) {
      last->conveyor = (*files)->conveyor;
      last->stage = (*files)->stage;
      last->actors = (*files)->actors;
    }
    const GameContent& content = *last;
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    // Before anything spawns: the pools it makes in the first scene serve every later one.
    e.CreateGameObject("PoolsCheck").AddComponent<Game::PoolsCheck>()->Pools = content.pools;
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
    // The ad network sends its events to the object of this name.
    e.CreateGameObject(AdRewardController::kReceiverName).AddComponent<AdRewardController>();
    // Made in the first scene of a run only; it keeps itself across loads.
    PushNotification::Instance();
    BuildFeedback(e);
    engine::GameObject& startMenu = BuildInterface(e);
    BuildAppServices(e, content, startMenu);
    BuildStage(e, content.stage);
    BuildActors(e, content.actors);
    if (extra) {
      extra(e);
    }
  };
  engine.RegisterScene(kGameSceneName, std::move(build), std::move(reader));
}

}  // namespace content
