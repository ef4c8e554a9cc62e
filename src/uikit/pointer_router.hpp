#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "uikit/canvas.hpp"
#include "uikit/pointer_handler.hpp"

namespace uikit {

// Routes the primary pointer of each frame to the UI: a press goes to the topmost picture or
// label that catches presses, on a canvas whose touch input is on, and from there to the
// nearest receiver above it that accepts it; the release goes to the receiver that took the
// press, and is a click when it happens over that receiver again. The other receivers on the
// receiver's object that accept presses hear the same press, release and click after it (a
// button's click sound and tap sit beside the button).
//
// One per engine, made on first use; it steps after the per-frame hooks, so the game's own
// per-frame readers of the pointer see the same press in the same frame.
class PointerRouter {
 public:
  static PointerRouter& Of(engine::Engine& engine);
  static PointerRouter& Current();

  // The receiver a press at this screen point would reach, or nullptr (also when the topmost
  // picture there has no receiver that accepts it).
  PointerHandler* ReceiverAt(glm::vec2 position);
  // Whether a press at this point lands on the UI at all (and so is caught by it).
  bool IsOverUi(glm::vec2 position);
  // The receiver that holds the current press, if any.
  PointerHandler* Pressed() const { return _pressed.Get(); }
  // The receiver a press on this hit reaches, or nullptr.
  static PointerHandler* HandlerOf(const UiHit& hit);

 private:
  friend class engine::Engine;
  explicit PointerRouter(engine::Engine& engine);
  void Step();
  // The topmost hit at position, laying the canvases out for the current screen.
  const UiHit* TopHit(glm::vec2 position);
  // Calls call on receiver, then on every other receiver of its object that accepts presses.
  template <class F>
  void Deliver(PointerHandler& receiver, F&& call) const;

  engine::Engine& _engine;
  std::vector<UiHit> _hits;
  engine::Ref<PointerHandler> _pressed;
  bool _pressedInteractable = true;
};

}  // namespace uikit
