/*
 * Shows one of two button objects according to what the reward controller answers. OnEnable
 * subscribes to two of its events and starts a repeating check; each route ends in CheckButton,
 * which asks afresh, and OnDisable undoes both.
 */
#include "game/services/ads/ad_button_controller.hpp"

#include "engine/delayed_call_scheduler.hpp"
#include "engine/instantiate.hpp"
#include "game/services/ads/ad_reward_controller.hpp"

void AdButtonController::OnEnable() {
  AdRewardController* controller = AdRewardController::Instance();
  _controller = controller;
  _subscriptions.Add<&AdButtonController::StatusChanged>(controller->VideoCompleted, this);
  _subscriptions.Add<&AdButtonController::StatusChanged>(controller->InternetChanges, this);
  // The scheduled call runs in the next pass at the earliest; looking now as well makes the first
  // frame the button shows in right.
  CheckButton();
  engine::DelayedCalls::InvokeRepeating(
      *this, "CheckButton", engine::Delegate<>::Bind<&AdButtonController::CheckButton>(this), 0.0f,
      kCheckSeconds);
}

void AdButtonController::OnDisable() {
  engine::DelayedCalls::Cancel(*this, "CheckButton");
  // Unsubscribes from the controller that OnEnable stored; if that one is already destroyed, its
  // events are gone with it.
  if (AdRewardController* controller = _controller.Get()) {
    controller->VideoCompleted.Remove<&AdButtonController::StatusChanged>(this);
    controller->InternetChanges.Remove<&AdButtonController::StatusChanged>(this);
  }
  _controller = nullptr;
}

// The status alone does not decide the look: when the connection drops it is false, yet
// isAvailableReward answers true offline, so OnButton shows.
void AdButtonController::StatusChanged(bool /*status*/) {
  CheckButton();
}

void AdButtonController::CheckButton() {
  const bool available = AdRewardController::Instance()->isAvailableReward(TypeAds);
  if (engine::GameObject* on = OnButton.Get()) {
    on->SetActive(available);
  }
  if (engine::GameObject* off = OffButton.Get()) {
    off->SetActive(!available);
  }
}

engine::Component* AdButtonController::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<AdButtonController>();
  clone->TypeAds = TypeAds;
  clone->OnButton = OnButton;
  clone->OffButton = OffButton;
  return clone;
}

void AdButtonController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(OnButton);
  map.Remap(OffButton);
}
