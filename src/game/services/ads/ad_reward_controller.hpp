#pragma once

#include <string>

#include "engine/event.hpp"
#include "engine/routine.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/services/ads/list_reward_ads.hpp"
#include "plugins/ads/ad_network.hpp"

// The game's side of the ad network: receives the network's events (its scene object is named
// kReceiverName), watches the internet connection on real time, shows a rewarded video and turns
// the network's event texts into one result for the subscribers of VideoCompleted. Banner and
// interstitial ads are declared and do nothing.
class AdRewardController : public MonoSingleton<AdRewardController>,
                           public plugins::AdEventReceiver {
 public:
  using MonoSingleton::MonoSingleton;

  static constexpr const char* kReceiverName = "AdController";
  static constexpr float kConnectionCheckSeconds = 1.5f;

  // Connected, at each change and whenever a video becomes ready while none was.
  engine::Event<bool> InternetChanges;
  // Rewarded; emptied after every result.
  engine::Event<bool> VideoCompleted;
  // The last connection state the watch saw, and the last readiness answer of isAvailableReward.
  static inline thread_local bool InternetConnection = false;
  static inline thread_local bool RewardAvailable = false;

  void CheckConnection();
  engine::Routine checkInternetConnection();
  // Offline it answers true, so the button offers the reward; the type is not consulted.
  bool isAvailableReward(ListRewardAds type);
  // False when offline or no video is ready; otherwise switches the menus' touch input off and
  // shows it. The touch input comes back when the video closes or fails.
  bool ShowRewardAd(ListRewardAds type);
  void onAdEventReceived(const std::string& ev) override;
  void EnableTouch();
  void SendCompleted();
  void AdsFailed();
  void ShowBannerAd(bool enable);
  void ShowInterstitialAd(const std::string& type);
  bool isAvailableInterst(const std::string& type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _rewardOk = false;
};
