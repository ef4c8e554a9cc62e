/*
 * Builds a small game scene around the match hub and records what the hub raises, so tests can
 * play a level without the full game. A test calls Load first, then acts through the helpers for
 * cases, keys and swipes, which step the engine themselves where input needs frames. Decisions and
 * results come back through the hub into the log. The log belongs to the fixture and not to the
 * scene, so it keeps collecting across scene reloads.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/control_manager.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"
#include "game/match/swipe_controller.hpp"
#include "game/services/app_lifecycle/game_manager.hpp"
#include "game/test_config.hpp"
#include "game/ui/ui_level_results.hpp"

namespace testing_support {

// What the hub tells its subscribers, in order.
struct HubLog {
  std::vector<std::string> events;
  // Kept beside the text in events so that tests can compare plain values without parsing;
  // Decision and Result fill both.
  std::vector<bool> decisions;
  std::vector<std::pair<bool, int32_t>> results;

  void Created(const Game::LevelDataPtr& d) { Add("LevelCreated", d->LevelNumber()); }
  void Started(const Game::LevelDataPtr& d) { Add("LevelStarted", d->LevelNumber()); }
  void Finished(const Game::LevelDataPtr& d) { Add("LevelFinished", d->LevelNumber()); }
  // Cases are logged by their settings index, the first argument of MakeCase, so a test can tell
  // them apart by choosing different indexes.
  void Prepare(Game::CaseData& c) { Add("PrepareXRay", c.SettingsIndex()); }
  void Await(Game::CaseData& c) { Add("AwaitPlayerDecision", c.SettingsIndex()); }
  void Decision(bool allow) {
    decisions.push_back(allow);
    events.push_back(std::string("PlayerDecision ") + (allow ? "true" : "false"));
  }
  void Result(bool isSuccess, int32_t points) {
    results.emplace_back(isSuccess, points);
    events.push_back(std::string("PlayerAnswerResult ") + (isSuccess ? "true " : "false ") +
                     std::to_string(points));
  }
  void Restarted() { events.push_back("SceneRestarted"); }
  void Add(const char* name, int32_t value) {
    events.push_back(std::string(name) + " " + std::to_string(value));
  }

  // Binds to this object's address, so the log must stay where it is while the hub can raise
  // events. Assigning an empty log clears the records but keeps the subscriptions.
  void Subscribe(Game::MatchManager& hub) {
    hub.LevelCreated.Add<&HubLog::Created>(this);
    hub.LevelStarted.Add<&HubLog::Started>(this);
    hub.LevelFinished.Add<&HubLog::Finished>(this);
    hub.PrepareXRay.Add<&HubLog::Prepare>(this);
    hub.AwaitPlayerDecision.Add<&HubLog::Await>(this);
    hub.PlayerDecision.Add<&HubLog::Decision>(this);
    hub.PlayerAnswerResult.Add<&HubLog::Result>(this);
    hub.SceneRestarted.Add<&HubLog::Restarted>(this);
  }
};

// The game scene as far as the match needs it, with a log subscribed to the hub at creation.
class MatchScene : public ::testing::Test {
 protected:
  // A quarter second is exact in binary, so sums of frames hit level times without rounding: 2 s
  // is exactly eight frames.
  static constexpr float kFrame = 0.25f;

  // extra adds what a test needs to the scene, after the match's own objects.
  void Load(std::shared_ptr<Game::LevelsStorage> levels = MakeLevels(2),
            std::function<void(engine::Engine&)> extra = {}) {
    // The builder runs again whenever "Game" is loaded, RestartScene included. It therefore holds
    // levels and extra by value, as the arguments of Load are gone by then.
    engine.RegisterScene("Game", [this, levels, extra](engine::Engine& e) {
      e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
      AddSettings(e, levels, MakeItemTypes(6, 3));
      e.CreateGameObject("LevelController").AddComponent<Game::LevelController>();
      auto* hub = e.CreateGameObject("MatchManager").AddComponent<Game::MatchManager>();
      // Subscribed as soon as the hub exists, before the later objects are created, so that the
      // first LevelCreated is caught too.
      log.Subscribe(*hub);
      e.CreateGameObject("ConveyorController").AddComponent<Game::ConveyorController>();
      e.CreateGameObject("SwipeController").AddComponent<Game::SwipeController>();
      e.CreateGameObject("ScoreController").AddComponent<Game::ScoreController>();
      e.CreateGameObject("ControlManager").AddComponent<ControlManager>();
      e.CreateGameObject("UILevelResults").AddComponent<Game::UILevelResults>();
      e.CreateGameObject("GameManager").AddComponent<GameManager>();
      // Calling an empty std::function throws, and extra is empty by default.
      if (extra) {
        extra(e);
      }
    });
    engine.LoadScene("Game");
    // Load spends one frame itself, before a test has started the level with ContinueGame.
    engine.Step(kFrame);
  }

  // Both events are static and outlive the scene. Delegates left in them, such as lambdas holding
  // a test's local variables, would otherwise be called during the next test.
  void TearDown() override {
    UpdateManager::UpdateThis.Clear();
    ControlManager::IsSwipe.Clear();
  }

  // These look up the instance on each call, so after a reload they give the new scene's object. A
  // reference kept from before the reload does not follow.
  Game::MatchManager& Hub() { return *Game::MatchManager::Instance(); }
  Game::ScoreController& Score() { return *Game::ScoreController::Instance(); }
  Game::ConveyorController& Conveyor() { return *Game::ConveyorController::Instance(); }
  engine::InputState& Input() { return engine.GetInput(); }

  // A case reaching the scanner's waiting point, as its line reports it.
  void Await(Game::CaseData& boxData) {
    // The state must be set before the conveyor is told, since the case is what carries it. No
    // belt movement and no frame is needed.
    boxData.SetState(Game::ConveyorObjectState::AwaitPlayer);
    Conveyor().OnObjectStateChanged(boxData);
  }

  // Press in one frame, release in the next.
  void Swipe(glm::vec2 from, glm::vec2 to) {
    Input().PressPointer(from);
    engine.Step(kFrame);
    Input().ReleasePointer(to);
    engine.Step(kFrame);
  }

  // Takes two frames, 0.5 s of level time, which tests with a timed level have to count in.
  void Key(engine::KeyCode key) {
    Input().PressKey(key);
    engine.Step(kFrame);
    Input().ReleaseKey(key);
    engine.Step(kFrame);
  }

  static Game::CaseData MakeCase(int32_t index, Game::LevelItemType type, int items) {
    Game::CaseData boxData(index, nullptr, nullptr);
    for (int i = 0; i < items; ++i) {
      boxData.AddItem(Game::BoxItemData(type, nullptr));
    }
    // Set apart from the items, so a case with no items has a type as well.
    boxData.SetBoxType(type);
    return boxData;
  }

  engine::Engine engine{engine::EngineOptions{nullptr, {}, 7}};
  HubLog log;
};

}  // namespace testing_support
