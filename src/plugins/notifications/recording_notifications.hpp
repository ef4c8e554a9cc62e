/*
 * Logs notification calls in memory for a test to inspect; sends and cancels share one call list,
 * so their relative order is kept.
 */
#pragma once

#include <string>
#include <vector>

#include "plugins/notifications/local_notifications.hpp"

namespace plugins {

// Test double: keeps every record sent and the calls in order ("SendCustom", "CancelAll").
class RecordingNotifications : public ILocalNotifications {
 public:
  void SendCustom(const NotificationParams& notification) override {
    _sent.push_back(notification);
    _calls.push_back("SendCustom");
  }
  void CancelAllNotifications() override {
    // Sent records stay after a cancel, so what was sent before it can still be read; only Clear
    // drops them.
    _calls.push_back("CancelAll");
    ++_cancelCount;
  }

  const std::vector<NotificationParams>& Sent() const { return _sent; }
  const std::vector<std::string>& Calls() const { return _calls; }
  int CancelCount() const { return _cancelCount; }
  void Clear() {
    _sent.clear();
    _calls.clear();
    _cancelCount = 0;
  }

 private:
  std::vector<NotificationParams> _sent;
  std::vector<std::string> _calls;
  int _cancelCount = 0;
};

}  // namespace plugins
