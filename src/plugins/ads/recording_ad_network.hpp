#pragma once

#include <string>
#include <vector>

#include "plugins/ads/ad_network.hpp"

namespace plugins {

// Test double: answers readiness as set, keeps the calls in order, and sends the test's event
// texts to the registered receiver as the network would.
class RecordingAdNetwork : public IAdNetwork {
 public:
  void SetEventReceiver(const std::string& objectName) override {
    _receiver = objectName;
    _calls.push_back("SetEventReceiver " + objectName);
  }
  bool IsRewardedVideoReady() override {
    ++_readyQueries;
    return _ready;
  }
  void ShowRewardedVideo() override { _calls.push_back("ShowRewardedVideo"); }
  void LoadRewardedVideo() override { _calls.push_back("LoadRewardedVideo"); }

  void SetReady(bool ready) { _ready = ready; }
  bool Send(const std::string& ev) { return SendAdEvent(_receiver, ev); }

  const std::string& Receiver() const { return _receiver; }
  const std::vector<std::string>& Calls() const { return _calls; }
  int Count(const std::string& call) const {
    int count = 0;
    for (const std::string& c : _calls) {
      count += c == call ? 1 : 0;
    }
    return count;
  }
  int ReadyQueries() const { return _readyQueries; }

 private:
  std::string _receiver;
  std::vector<std::string> _calls;
  bool _ready = false;
  int _readyQueries = 0;
};

}  // namespace plugins
