#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/services/ads/list_reward_ads.hpp"

class AdRewardController;

// Keeps a button's two looks in step with whether a rewarded video can be offered: OnButton
// shows while it can, OffButton while it cannot. It looks at once and every 0.9 s while enabled,
// and again at every change of the connection and every video result.
class AdButtonController : public engine::Component {
 public:
  using Component::Component;

  static constexpr float kCheckSeconds = 0.9f;

  ListRewardAds TypeAds = ListRewardAds::FinishWindow;
  engine::Ref<engine::GameObject> OnButton;
  engine::Ref<engine::GameObject> OffButton;

  void StatusChanged(bool status);
  void CheckButton();

 protected:
  void OnEnable() override;
  // Subscriptions and the repeating look end with the enable, so a button enabled again holds
  // one of each (its subscription record drops them at its destruction too).
  void OnDisable() override;
  engine::Component* CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<AdRewardController> _controller;
};
