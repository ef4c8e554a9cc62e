/*
 * Sets the frame pacing and starts analytics when the app wakes, reports each activation, and
 * restarts the active scene. A restart runs two routines side by side: one loads the scene with
 * time stopped, the other holds the last picture on screen and empties the pools.
 */
#include "game/services/app_lifecycle/game_manager.hpp"

#include "engine/render/camera.hpp"
#include "engine/routine_scheduler.hpp"
#include "engine/time.hpp"
#include "game/core/constant.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/services/app_lifecycle/analytics_host_controller.hpp"
#include "plugins/analytics/analytics.hpp"
#include "plugins/app_events/app_events.hpp"
#include "tween/tweens.hpp"

void GameManager::Awake() {
  engine::Time::SetVSyncCount(0);
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  AnalyticsHostController::CheckOnScreen();
  plugins::Analytics().Initialize();
  ReportAppActivation();
}

void GameManager::OnApplicationPause(bool pause) {
  if (!pause) {
    ReportAppActivation();
  }
}

void GameManager::ReportAppActivation() {
  plugins::IAppEvents& appEvents = plugins::AppEvents();
  if (appEvents.IsInitialized()) {
    appEvents.ActivateApp();
    return;
  }
  appEvents.Init([] { plugins::AppEvents().ActivateApp(); });
}

void GameManager::RestartGame() {
  // Once a load has been accepted, further restarts are ignored; a refused load leaves _async
  // empty.
  if (_async) {
    return;
  }
  engine::Routines::Start(*this, "FreezeCam", FreezeCam());
  engine::Routines::Start(*this, "AsyncLoadScene",
                          AsyncLoadScene(engine::Engine::Current().ActiveScene().Name()));
}

// The name is taken by value, as the routine runs on after the caller's string may be gone.
engine::Routine GameManager::AsyncLoadScene(std::string sceneName) {
  engine::Engine& engine = engine::Engine::Current();
  // Through the player's pause, so a resume during the load keeps time still.
  engine.GetPause().SetTimeScale(0.0f);
  _async = engine.LoadSceneAsync(sceneName);
  if (!_async) {
    engine.GetPause().SetTimeScale(1.0f);
    co_return;
  }
  _async->SetAllowSceneActivation(false);
  // This routine ends with its scene when the new one replaces it: the load's own end gives the
  // time back, and tweens made from then on follow the time scale again.
  _async->SetOnDone([] {
    engine::Engine& current = engine::Engine::Current();
    current.GetPause().SetTimeScale(1.0f);
    tween::Tweens::Of(current).SetDefaultUnscaled(false);
  });
  while (_async->Progress() <= 0.89f) {
    co_await engine::NextFrame{};
  }
  _async->SetAllowSceneActivation(true);
  // Time still stands at scale 0, so tweens made from here on need unscaled time to move; the done
  // callback switches this back.
  tween::Tweens::Of(engine).SetDefaultUnscaled(true);
  while (!_async->IsDone()) {
    co_await engine::NextFrame{};
  }
}

engine::Routine GameManager::FreezeCam() {
  // The current frame is drawn in full first. Then the camera neither clears nor draws any layer,
  // so that picture stays up, and the clones are taken back only after that, so their vanishing
  // does not show.
  co_await engine::WaitForEndOfFrame{};
  if (engine::Camera* camera = Constant::GetMainCamera()) {
    camera->SetClearFlags(engine::CameraClear::Nothing);
    camera->SetCullingMask(0);
  }
  OrbPoolObject::OrbPool::DespawnAll();
}
