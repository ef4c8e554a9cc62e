/*
 * Logs app-event calls and completes Init before it returns.
 */
#include "plugins/app_events/local_app_events.hpp"

namespace plugins {

void LocalAppEvents::Init(std::function<void()> onInitComplete) {
  _log->Append(EventLine("app_events", "Init"));
  // Set before the callback runs, so a callback asking IsInitialized gets true.
  _initialized = true;
  if (onInitComplete) {
    onInitComplete();
  }
}

void LocalAppEvents::ActivateApp() {
  _log->Append(EventLine("app_events", "ActivateApp"));
}

std::shared_ptr<IAppEvents> IAppEvents::MakeFallback() {
  return std::make_shared<LocalAppEvents>(std::make_shared<MemoryEventLog>());
}

}  // namespace plugins
