#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "plugins/ads/recording_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"

namespace ads_test {

// Whatever the controller's events carried, in order.
struct Results {
  std::vector<bool> values;
  void Take(bool value) { values.push_back(value); }
};

// An engine, a network state and an ad network that the test drives. The controller's static
// states start as at program start; Create puts the controller on its receiver object, and its
// watch makes its first pass at once, so a test sets the network's state first.
class AdFixture : public ::testing::Test {
 protected:
  AdFixture() {
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }
  AdRewardController* Create() {
    controller = engine.CreateGameObject(AdRewardController::kReceiverName)
                     .AddComponent<AdRewardController>();
    return controller;
  }
  // On a switched-off object: it wakes, and its watch starts, when the test switches it on.
  AdRewardController* CreateAsleep() {
    engine::GameObject& object = engine.CreateGameObject(AdRewardController::kReceiverName);
    object.SetActive(false);
    controller = object.AddComponent<AdRewardController>();
    return controller;
  }
  void Wake() { controller->GetGameObject().SetActive(true); }
  ~AdFixture() override {
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }

  // Frames of real time; the game's time scale stays as the test set it.
  void RunRealSeconds(float seconds, float frame = 0.1f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += frame) {
      engine.Step(frame);
    }
  }

  plugins::ScopedPlugin<plugins::FakeNetworkState> network;
  plugins::ScopedPlugin<plugins::RecordingAdNetwork> ads;
  engine::Engine engine;
  AdRewardController* controller = nullptr;
};

}  // namespace ads_test
