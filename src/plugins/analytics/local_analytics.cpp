/*
 * Each call appends one line built by EventLine; the fallback makes a memory log of its own to
 * receive them.
 */
#include "plugins/analytics/local_analytics.hpp"

namespace plugins {

void LocalAnalytics::Initialize() {
  _log->Append(EventLine("analytics", "Initialize"));
}

void LocalAnalytics::HostCreated() {
  _log->Append(EventLine("analytics", "HostCreated"));
}

std::shared_ptr<IAnalytics> IAnalytics::MakeFallback() {
  return std::make_shared<LocalAnalytics>(std::make_shared<MemoryEventLog>());
}

}  // namespace plugins
