#pragma once

#include "uikit/pointer_handler.hpp"

// Beside a button: a light tap when the finger comes down on it.
class ButtonHaptick : public uikit::PointerHandler {
 public:
  using PointerHandler::PointerHandler;
  void OnPointerDown(const uikit::PointerEventData& data) override;
};
