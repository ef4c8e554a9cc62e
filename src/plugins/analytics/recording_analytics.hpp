/*
 * Replaces the analytics service in a test, which can then check how often each call came and in
 * what order.
 */
#pragma once

#include <string>
#include <vector>

#include "plugins/analytics/analytics.hpp"

namespace plugins {

// Test double: counts the calls and keeps their order.
class RecordingAnalytics : public IAnalytics {
 public:
  void Initialize() override {
    ++_initializeCount;
    _calls.push_back("Initialize");
  }
  // Counter and list grow together, so both counts add up to the size of Calls().
  void HostCreated() override {
    ++_hostCount;
    _calls.push_back("HostCreated");
  }

  int InitializeCount() const { return _initializeCount; }
  int HostCount() const { return _hostCount; }
  const std::vector<std::string>& Calls() const { return _calls; }

 private:
  int _initializeCount = 0;
  int _hostCount = 0;
  std::vector<std::string> _calls;
};

}  // namespace plugins
