#pragma once

#include <memory>

#include "plugins/app_events/app_events.hpp"
#include "plugins/event_log/event_log.hpp"

namespace plugins {

// The desktop stand-in: every call becomes one line of the event log (service "app_events");
// nothing leaves the machine. Initialisation completes at once, inside Init.
class LocalAppEvents : public IAppEvents {
 public:
  explicit LocalAppEvents(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}

  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override;
  const EventLog& Log() const { return *_log; }

 private:
  std::shared_ptr<EventLog> _log;
  bool _initialized = false;
};

}  // namespace plugins
