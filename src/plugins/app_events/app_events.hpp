#pragma once

#include <functional>
#include <memory>

#include "plugins/plugin_slot.hpp"

namespace plugins {

// A social network's app-events service: whether it is initialised, initialisation with a
// completion callback (called on the engine's main thread), and the app-activation report.
class IAppEvents {
 public:
  using Interface = IAppEvents;
  virtual ~IAppEvents() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;

  // Until the app installs one: the local app events, writing to memory only.
  static std::shared_ptr<IAppEvents> MakeFallback();
};

inline IAppEvents& AppEvents() {
  return PluginSlot<IAppEvents>::Get();
}

}  // namespace plugins
