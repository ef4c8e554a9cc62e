#pragma once

#include "engine/component.hpp"

namespace uikit {

// The receiver of touches for the canvas on its object: while it is switched off (or absent),
// presses pass the canvas by as if nothing were drawn there.
class TouchInput : public engine::Component {
 public:
  using Component::Component;

 protected:
  // Makes sure the engine routes presses to the UI.
  void Awake() override;
};

}  // namespace uikit
