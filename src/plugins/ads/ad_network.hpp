#pragma once

#include <memory>
#include <string>

#include "plugins/plugin_slot.hpp"

namespace plugins {

// The ad network: rewarded videos, and events as texts. The network sends each event by calling
// onAdEventReceived on the scene object whose name was registered (every AdEventReceiver
// component of it), on the engine's main thread.
class IAdNetwork {
 public:
  using Interface = IAdNetwork;
  virtual ~IAdNetwork() = default;

  virtual void SetEventReceiver(const std::string& objectName) = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void LoadRewardedVideo() = 0;

  // Until the app installs one: the desktop stand-in (its video shows once the app draws it).
  static std::shared_ptr<IAdNetwork> MakeFallback();
};

inline IAdNetwork& AdNetwork() {
  return PluginSlot<IAdNetwork>::Get();
}

// What a scene object's component implements to take the ad network's events.
class AdEventReceiver {
 public:
  virtual ~AdEventReceiver() = default;
  virtual void onAdEventReceived(const std::string& ev) = 0;
};

// Calls onAdEventReceived(ev) on every AdEventReceiver of the active scene objects named
// receiverName, in the loaded scenes; false when there was none (the event is lost, as a
// network's message to a missing object is).
bool SendAdEvent(const std::string& receiverName, const std::string& ev);

}  // namespace plugins
