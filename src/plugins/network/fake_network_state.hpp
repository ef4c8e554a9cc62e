/*
 * Plays the device's connection for a test: one stored answer, changeable between calls, and a
 * running count of how often it was asked for.
 */
#pragma once

#include "plugins/network/network_state.hpp"

namespace plugins {

// Test double: answers what the test set and counts the questions.
class FakeNetworkState : public INetworkState {
 public:
  explicit FakeNetworkState(
      NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork)
      : _reachability(reachability) {}

  NetworkReachability InternetReachability() override {
    ++_queries;
    return _reachability;
  }
  void Set(NetworkReachability reachability) { _reachability = reachability; }
  // Online means the local network here; a carrier connection has to come from Set or the
  // constructor.
  void SetOnline(bool online) {
    _reachability = online ? NetworkReachability::ReachableViaLocalAreaNetwork
                           : NetworkReachability::NotReachable;
  }
  int Queries() const { return _queries; }

 private:
  NetworkReachability _reachability;
  int _queries = 0;
};

}  // namespace plugins
