#pragma once

#include <string>

#include "plugins/ads/ad_network.hpp"

namespace plugins {

// The desktop stand-in of the ad network. A rewarded video is ready when one is loaded and the
// device reaches the internet (NetworkState). Showing it puts up a full-screen video of
// kVideoSeconds of real time (the app draws it from Playback): when it has played to its end the
// network approves the reward ("REWARDAPPROVEDINFO"); the player's close sends "HIDDENREWARDED",
// preceded by "USERCLOSEDEARLY" when the video had not ended. Loading the next video is at once.
class DesktopAdNetwork : public IAdNetwork {
 public:
  static constexpr float kVideoSeconds = 5.0f;

  // What the screen shows while a video is up.
  struct PlaybackView {
    bool showing = false;
    float secondsLeft = 0.0f;  // 0 once the reward is approved
    bool rewardApproved = false;
  };

  explicit DesktopAdNetwork(float videoSeconds = kVideoSeconds) : _videoSeconds(videoSeconds) {}

  void SetEventReceiver(const std::string& objectName) override { _receiver = objectName; }
  bool IsRewardedVideoReady() override;
  void ShowRewardedVideo() override;
  void LoadRewardedVideo() override;

  // Once per frame, with the engine's real time: ends the video when its time is up.
  void Update(double realNow);
  // The player's close control.
  void Close();
  PlaybackView Playback(double realNow) const;
  const std::string& Receiver() const { return _receiver; }
  float VideoSeconds() const { return _videoSeconds; }

 private:
  void Send(const std::string& ev);

  float _videoSeconds;
  std::string _receiver;
  bool _loaded = true;
  bool _showing = false;
  bool _approved = false;
  double _startedAt = 0.0;
};

}  // namespace plugins
