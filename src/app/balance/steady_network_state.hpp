#pragma once

#include "plugins/network/network_state.hpp"

namespace app::balance {

// The network as the system saw it when the report began, for every run of the report: the
// game asks every 1.5 s of play, which thousands of runs would turn into reads of the kernel's
// route tables all the time, and a report should not change with the machine's network midway.
class SteadyNetworkState : public plugins::INetworkState {
 public:
  explicit SteadyNetworkState(plugins::NetworkReachability reachability)
      : _reachability(reachability) {}

  plugins::NetworkReachability InternetReachability() override { return _reachability; }

 private:
  plugins::NetworkReachability _reachability;
};

}  // namespace app::balance
