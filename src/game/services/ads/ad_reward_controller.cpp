/*
 * Turns connection polling and the ad network's event texts into two events for the game. A
 * routine started in Awake watches the connection until OnDestroy stops it. ShowRewardAd clears
 * _rewardOk and switches menu input off; an approval text sets the flag, and the closing text
 * reads it to choose the result, gives input back and loads the next video.
 */
#include "game/services/ads/ad_reward_controller.hpp"

#include "engine/routine_scheduler.hpp"
#include "engine/stored_settings.hpp"
#include "game/core/constant.hpp"
#include "game/core/safety_action.hpp"
#include "plugins/network/network_state.hpp"

void AdRewardController::Awake() {
  plugins::AdNetwork().SetEventReceiver(kReceiverName);
  CheckConnection();
}

void AdRewardController::OnDestroy() {
  engine::Routines::StopAll(*this);
  MonoSingleton::OnDestroy();
}

void AdRewardController::CheckConnection() {
  engine::Routines::Start(*this, "checkInternetConnection", checkInternetConnection());
}

engine::Routine AdRewardController::checkInternetConnection() {
  for (;;) {
    const bool connected = plugins::NetworkState().InternetReachability() !=
                           plugins::NetworkReachability::NotReachable;
    if (connected != InternetConnection) {
      // Stored before the event goes out, so a listener that calls isAvailableReward is answered
      // from the new state. The value starts false, so a first pass without a connection announces
      // nothing.
      InternetConnection = connected;
      SafetyAction::SafeInvoke(InternetChanges, connected);
    }
    // RewardAvailable is not set here but in isAvailableReward, so this repeats at each pass until
    // somebody asks while a video is ready.
    if (InternetConnection && !RewardAvailable && plugins::AdNetwork().IsRewardedVideoReady()) {
      // So that listeners look again.
      SafetyAction::SafeInvoke(InternetChanges, connected);
    }
    co_await engine::WaitForSecondsRealtime{kConnectionCheckSeconds};
  }
}

bool AdRewardController::isAvailableReward(ListRewardAds /*type*/) {
  if (!InternetConnection) {
    return true;
  }
  RewardAvailable = plugins::AdNetwork().IsRewardedVideoReady();
  return RewardAvailable;
}

bool AdRewardController::ShowRewardAd(ListRewardAds /*type*/) {
  if (!InternetConnection || !plugins::AdNetwork().IsRewardedVideoReady()) {
    return false;
  }
  // An approval left from an earlier video must not count for this one.
  _rewardOk = false;
  // No button of the menus reacts while the video is up.
  Constant::EventSystem(false);
  plugins::AdNetwork().ShowRewardedVideo();
  return true;
}

void AdRewardController::onAdEventReceived(const std::string& ev) {
  const auto contains = [&ev](const char* text) { return ev.find(text) != std::string::npos; };
  if (contains("REWARDAPPROVEDINFO")) {
    _rewardOk = true;
  } else if (contains("HIDDENREWARDED")) {
    // The video has closed: the menus take presses again.
    EnableTouch();
    // Approval followed by the close reports true; a close without approval reports false.
    if (_rewardOk) {
      SendCompleted();
    } else {
      AdsFailed();
    }
    plugins::AdNetwork().LoadRewardedVideo();
  } else if (contains("REWARDREJECTED") || contains("REWARDTIMEOUT") ||
             contains("USERCLOSEDEARLY")) {
    // A failed video may not be followed by its close; the menus must not stay deaf.
    EnableTouch();
    // This empties VideoCompleted, so a close arriving afterwards reports only to those who have
    // subscribed again.
    AdsFailed();
  }
}

void AdRewardController::EnableTouch() {
  Constant::EventSystem(true);
}

void AdRewardController::SendCompleted() {
  SafetyAction::SafeInvoke(VideoCompleted, true);
  VideoCompleted.Clear();
}

void AdRewardController::AdsFailed() {
  SafetyAction::SafeInvoke(VideoCompleted, false);
  VideoCompleted.Clear();
}

void AdRewardController::ShowBannerAd(bool /*enable*/) {
  static_cast<void>(engine::Prefs::GetInt("TestF"));
}

void AdRewardController::ShowInterstitialAd(const std::string& /*type*/) {
  static_cast<void>(engine::Prefs::GetInt("TestF"));
}

bool AdRewardController::isAvailableInterst(const std::string& /*type*/) {
  return false;
}
