#pragma once

#include <cstdint>
#include <memory>

#include "plugins/plugin_slot.hpp"

namespace plugins {

// How the device reaches the internet, as a phone tells it.
enum class NetworkReachability : uint8_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

// The device's network state. It says whether the system has a way out (an interface that is up
// with a default route), never whether a server answers: asking it sends no traffic.
class INetworkState {
 public:
  using Interface = INetworkState;
  virtual ~INetworkState() = default;

  virtual NetworkReachability InternetReachability() = 0;

  // Until the app installs one: the Linux system's state (NotReachable where /proc is missing).
  static std::shared_ptr<INetworkState> MakeFallback();
};

inline INetworkState& NetworkState() {
  return PluginSlot<INetworkState>::Get();
}

}  // namespace plugins
