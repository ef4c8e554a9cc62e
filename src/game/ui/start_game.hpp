#pragma once

#include "uikit/pointer_handler.hpp"

namespace Game {

// A hint on the start screen that goes away at the first press on it.
class StartGame : public uikit::PointerHandler {
 public:
  using PointerHandler::PointerHandler;

  void OnPointerDown(const uikit::PointerEventData& data) override;
  void OnPointerUp(const uikit::PointerEventData& data) override;
};

}  // namespace Game
