/*
 * Plays the part of an ad network with a timed, simulated video. Load, show, Update and Close move
 * a few flags along, and each step is announced to the registered receiver through SendAdEvent.
 */
#include "plugins/ads/desktop_ad_network.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "plugins/network/network_state.hpp"

namespace plugins {

bool DesktopAdNetwork::IsRewardedVideoReady() {
  return _loaded && !_showing &&
         NetworkState().InternetReachability() != NetworkReachability::NotReachable;
}

void DesktopAdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoReady()) {
    engine::Log::Info("No rewarded video is ready; nothing is shown");
    return;
  }
  // Showing uses up the loaded video, so the next needs another load. The state is set before
  // sending, as a receiver may call back in.
  _loaded = false;
  _showing = true;
  _approved = false;
  _startedAt =
      engine::Engine::HasCurrent() ? engine::Engine::Current().GetTime().realtimeSinceStartup : 0.0;
  Send("DISPLAYEDREWARDED");
}

void DesktopAdNetwork::LoadRewardedVideo() {
  _loaded = true;
}

void DesktopAdNetwork::Update(double realNow) {
  // realNow must come from the same clock as _startedAt. The flag limits approval to once per
  // video.
  if (_showing && !_approved && realNow - _startedAt >= _videoSeconds) {
    _approved = true;
    Send("REWARDAPPROVEDINFO");
  }
}

void DesktopAdNetwork::Close() {
  if (!_showing) {
    return;
  }
  _showing = false;
  if (!_approved) {
    Send("USERCLOSEDEARLY");
  }
  Send("HIDDENREWARDED");
}

DesktopAdNetwork::PlaybackView DesktopAdNetwork::Playback(double realNow) const {
  PlaybackView view;
  view.showing = _showing;
  view.rewardApproved = _approved;
  if (_showing && !_approved) {
    // With 5 seconds of video started at 10, a realNow of 12 leaves 3.
    view.secondsLeft = std::max(0.0f, _videoSeconds - static_cast<float>(realNow - _startedAt));
  }
  return view;
}

void DesktopAdNetwork::Send(const std::string& ev) {
  SendAdEvent(_receiver, ev);
}

std::shared_ptr<IAdNetwork> IAdNetwork::MakeFallback() {
  return std::make_shared<DesktopAdNetwork>();
}

}  // namespace plugins
