/*
 * Builds the analytics host object's template and handles its waking, when the host is set to
 * outlive scene loads before the current analytics service hears of it.
 */
#include "plugins/analytics/analytics_host.hpp"

#include "engine/engine.hpp"
#include "engine/template_store.hpp"
#include "plugins/analytics/analytics.hpp"

namespace plugins {

void AnalyticsHost::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
  Analytics().HostCreated();
}

engine::Component* AnalyticsHost::CloneInto(engine::GameObject& target) const {
  return target.AddComponent<AnalyticsHost>();
}

engine::GameObject& RegisterAnalyticsHostTemplate(engine::TemplateStore& store) {
  // Calling this again is harmless: the stored template comes back unchanged, without a second
  // component.
  if (engine::GameObject* existing = store.Find(kAnalyticsHostTemplate)) {
    return *existing;
  }
  engine::GameObject& root = store.Create(kAnalyticsHostTemplate, "AnalyticsHost");
  root.AddComponent<AnalyticsHost>();
  return root;
}

}  // namespace plugins
