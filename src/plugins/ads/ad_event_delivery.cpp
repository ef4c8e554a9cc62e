/*
 * Delivers an ad event to scene components by object name, in two passes: one gathers matching
 * receivers as Refs, the other calls those that still exist.
 */
#include <vector>

#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "plugins/ads/ad_network.hpp"

namespace plugins {

bool SendAdEvent(const std::string& receiverName, const std::string& ev) {
  if (!engine::Engine::HasCurrent() || receiverName.empty()) {
    return false;
  }
  engine::Engine& engine = engine::Engine::Current();
  // Collected first: a receiver may create or destroy objects while it handles the event.
  std::vector<engine::Ref<engine::Component>> receivers;
  for (int i = 0; i < engine.SceneCount(); ++i) {
    for (const auto& object : engine.GetSceneAt(i).Objects()) {
      if (!object->IsAlive() || !object->ActiveInHierarchy() || object->Name() != receiverName) {
        continue;
      }
      std::vector<engine::Component*> components;
      object->GetComponents(components);
      for (engine::Component* component : components) {
        // AdEventReceiver is not a Component itself, so the cast looks across to a component's
        // other base.
        if (dynamic_cast<AdEventReceiver*>(component) != nullptr) {
          receivers.emplace_back(component);
        }
      }
    }
  }
  for (const engine::Ref<engine::Component>& receiver : receivers) {
    // An earlier receiver may have destroyed this one.
    if (engine::Component* live = receiver.Get()) {
      dynamic_cast<AdEventReceiver*>(live)->onAdEventReceived(ev);
    }
  }
  // Reports receivers found, even if some were gone before their turn.
  return !receivers.empty();
}

}  // namespace plugins
