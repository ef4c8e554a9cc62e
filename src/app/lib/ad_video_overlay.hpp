#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "plugins/ads/desktop_ad_network.hpp"

namespace uikit {
class Label;
class RectTransform;
}  // namespace uikit

namespace app {

// The desktop ad network's rewarded video on screen: a full-screen canvas above every other,
// with a countdown to the reward, a progress bar and a close control. It takes every press while
// it is up, so nothing behind it reacts. It also steps the network's video on real time, so the
// video runs its length whatever the game's time scale.
class AdVideoOverlay : public engine::Component {
 public:
  static constexpr int kSortingOrder = 1000;

  AdVideoOverlay(engine::GameObject& owner, plugins::DesktopAdNetwork& network)
      : Component(owner), _network(network) {}

  // The overlay's canvas object (switched off while no video shows) and its parts, for tests.
  engine::GameObject* Screen() const { return _screen.Get(); }
  uikit::Label* Countdown() const { return _countdown.Get(); }
  uikit::RectTransform* CloseControl() const { return _close.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(const plugins::DesktopAdNetwork::PlaybackView& view);

  plugins::DesktopAdNetwork& _network;
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<uikit::Label> _countdown;
  engine::Ref<uikit::RectTransform> _progress;
  engine::Ref<uikit::RectTransform> _sweep;
  engine::Ref<uikit::RectTransform> _close;
  int _shownSeconds = -1;
};

}  // namespace app
