#pragma once

#include <string>

#include "engine/component.hpp"

namespace engine {
class GameObject;
class TemplateStore;
}  // namespace engine

namespace plugins {

// The analytics service's own host object. It keeps itself alive across scene loads, as the
// service's host does, and tells the service that it is there. The game creates it from the
// template at kAnalyticsHostTemplate, once per run.
class AnalyticsHost : public engine::Component {
 public:
  using Component::Component;

 protected:
  void Awake() override;
  engine::Component* CloneInto(engine::GameObject& target) const override;
};

inline constexpr const char* kAnalyticsHostTemplate = "Analytics/AnalyticsHost";

// Registers the host template at kAnalyticsHostTemplate unless it is there; returns it.
engine::GameObject& RegisterAnalyticsHostTemplate(engine::TemplateStore& store);

}  // namespace plugins
