#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"

namespace Game {

// The expert row of the settings screen: its toggle flips the switch and shows ON or OFF.
class ExpertSwitchView : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<uikit::Label> state;
  engine::Ref<uikit::Picture> face;

  void Toggle();
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace Game
