#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "plugins/app_events/app_events.hpp"

namespace plugins {

// Test double: keeps the calls in order. Init completes only when the test says so
// (CompleteInit), as a real service answers later; SetInitialized starts it initialised.
class RecordingAppEvents : public IAppEvents {
 public:
  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> onInitComplete) override {
    _calls.push_back("Init");
    _pending.push_back(std::move(onInitComplete));
  }
  void ActivateApp() override { _calls.push_back("ActivateApp"); }

  void SetInitialized(bool initialized) { _initialized = initialized; }
  // Marks the service initialised and runs the callbacks of every Init so far, in order.
  void CompleteInit() {
    _initialized = true;
    std::vector<std::function<void()>> pending = std::move(_pending);
    _pending.clear();
    for (auto& callback : pending) {
      if (callback) {
        callback();
      }
    }
  }

  const std::vector<std::string>& Calls() const { return _calls; }
  int Count(const std::string& call) const {
    int count = 0;
    for (const std::string& c : _calls) {
      count += c == call ? 1 : 0;
    }
    return count;
  }

 private:
  std::vector<std::string> _calls;
  std::vector<std::function<void()>> _pending;
  bool _initialized = false;
};

}  // namespace plugins
