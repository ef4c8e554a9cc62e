#pragma once

#include <memory>
#include <string>

#include "engine/event.hpp"
#include "engine/routine.hpp"
#include "engine/scene_load_operation.hpp"
#include "game/core/mono_singleton.hpp"

// Sets the application up when the game scene is created, keeps the analytics services
// informed at start and on every return from the background, and reloads the game scene on
// request with the last picture held on screen.
class GameManager : public MonoSingleton<GameManager> {
 public:
  using MonoSingleton::MonoSingleton;

  static constexpr int kTargetFrameRate = 60;

  // Nothing raises it and nothing subscribes to it.
  engine::Event<> LevelCompletedAction;

  // Loads the active scene again by its name, in the background (AsyncLoadScene); the picture
  // of this frame stays until the new scene draws. Nothing while a load is under way.
  void RestartGame();
  // Loads a scene in the background while game time stands still: the content is read off the
  // frame, the scene becomes active once it is read, and time runs again when it has.
  engine::Routine AsyncLoadScene(std::string sceneName);

 protected:
  void Awake() override;
  void OnApplicationPause(bool pause) override;

 private:
  // At the end of the frame: the main camera keeps its last picture and draws nothing more,
  // and every pooled object goes back to its pool before the scene goes.
  engine::Routine FreezeCam();
  static void ReportAppActivation();

  // The scene load started by AsyncLoadScene.
  std::shared_ptr<engine::SceneLoadOperation> _async;
};
