#pragma once

#include "uikit/pointer_handler.hpp"

// Beside a button: the click sound when the finger lifts from it.
class SoundOnButton : public uikit::PointerHandler {
 public:
  using PointerHandler::PointerHandler;
  void OnPointerUp(const uikit::PointerEventData& data) override;
};
