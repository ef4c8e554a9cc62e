#pragma once

#include <cstdint>

#include "engine/component.hpp"

namespace app {

// Presses the start control in a given frame, as a player at the start menu would.
class StartDriver : public engine::Component {
 public:
  StartDriver(engine::GameObject& owner, int64_t startFrame)
      : Component(owner), _startFrame(startFrame) {}

 protected:
  void Update() override;

 private:
  int64_t _startFrame;
};

}  // namespace app
