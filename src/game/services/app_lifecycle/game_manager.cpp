#include "game/services/app_lifecycle/game_manager.hpp"

#include "engine/render/camera.hpp"
#include "engine/routine_scheduler.hpp"
#include "engine/time.hpp"
#include "game/core/constant.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/services/app_lifecycle/analytics_host_controller.hpp"
#include "plugins/analytics/analytics.hpp"
#include "plugins/app_events/app_events.hpp"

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
  engine::Routines::Start(*this, "FreezeCam", FreezeCam());
  engine::Engine& engine = engine::Engine::Current();
  engine.LoadScene(engine.ActiveScene().Name());
}

engine::Routine GameManager::FreezeCam() {
  co_await engine::WaitForEndOfFrame{};
  if (engine::Camera* camera = Constant::GetMainCamera()) {
    camera->SetClearFlags(engine::CameraClear::Nothing);
    camera->SetCullingMask(0);
  }
  OrbPoolObject::OrbPool::DespawnAll();
}
