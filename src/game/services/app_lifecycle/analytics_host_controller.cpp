/*
 * Makes the analytics host from its template once per thread. The flag is set only after a host is
 * made, so a call without a store or template leaves a later call free to try again.
 */
#include "game/services/app_lifecycle/analytics_host_controller.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/instantiate.hpp"
#include "engine/log.hpp"
#include "engine/template_store.hpp"
#include "plugins/analytics/analytics_host.hpp"

void AnalyticsHostController::CheckOnScreen() {
  if (_onScene) {
    return;
  }
  const engine::GameObject* host =
      engine::TemplateStore::HasCurrent()
          ? engine::TemplateStore::Current().Find(plugins::kAnalyticsHostTemplate)
          : nullptr;
  if (host == nullptr) {
    return;
  }
  engine::Instantiate(*host, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _onScene = true;
}
