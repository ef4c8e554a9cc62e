#pragma once

#include "engine/component.hpp"

namespace Game {

// Puts every renderer on its object and below into the drawing slot after ordinary transparent
// geometry, through each renderer's own material copy.
class XRayTool : public engine::Component {
 public:
  using Component::Component;

  static constexpr int kRenderQueue = 3002;

 protected:
  void Start() override;
};

}  // namespace Game
