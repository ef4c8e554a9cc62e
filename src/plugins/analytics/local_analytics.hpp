#pragma once

#include <memory>

#include "plugins/analytics/analytics.hpp"
#include "plugins/event_log/event_log.hpp"

namespace plugins {

// The desktop stand-in: every call becomes one line of the event log (service "analytics");
// nothing leaves the machine.
class LocalAnalytics : public IAnalytics {
 public:
  explicit LocalAnalytics(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}

  void Initialize() override;
  void HostCreated() override;
  const EventLog& Log() const { return *_log; }

 private:
  std::shared_ptr<EventLog> _log;
};

}  // namespace plugins
