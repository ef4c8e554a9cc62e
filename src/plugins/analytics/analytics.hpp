#pragma once

#include <memory>

#include "plugins/plugin_slot.hpp"

namespace plugins {

// The analytics service: an initialisation call and a host object of its own (AnalyticsHost),
// which the game creates once per run from a template.
class IAnalytics {
 public:
  using Interface = IAnalytics;
  virtual ~IAnalytics() = default;

  virtual void Initialize() = 0;
  // The host object has woken (AnalyticsHost).
  virtual void HostCreated() = 0;

  // Until the app installs one: the local analytics, writing to memory only.
  static std::shared_ptr<IAnalytics> MakeFallback();
};

inline IAnalytics& Analytics() {
  return PluginSlot<IAnalytics>::Get();
}

}  // namespace plugins
