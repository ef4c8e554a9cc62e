#pragma once

#include "engine/component.hpp"

namespace app {

// The start control as a player at the start menu uses it: a press reaches the match hub's
// ContinueGame inside the frame it was pressed in.
class StartDriver : public engine::Component {
 public:
  using Component::Component;
  void Press() { _pressed = true; }

 protected:
  void Update() override;

 private:
  bool _pressed = false;
};

}  // namespace app
