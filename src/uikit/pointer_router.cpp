/*
 * Turns the frame's pointer state into handler calls. TopHit finds the frontmost graphic under a
 * point, HandlerOf climbs from it to a receiver, and Deliver passes the event to that receiver and
 * its neighbours. Step remembers the receiver in _pressed from press to release, with the group
 * flag of the pressed graphic beside it. Each TopHit call may lay canvases out afresh into the
 * shared _hits.
 */
#include "uikit/pointer_router.hpp"

#include "engine/component_cast.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "uikit/graphic.hpp"
#include "uikit/touch_input.hpp"

namespace uikit {

PointerRouter& PointerRouter::Of(engine::Engine& engine) {
  // The engine owns the router (its layer state), so it goes when the engine goes.
  return engine.LayerState<PointerRouter>();
}

PointerRouter& PointerRouter::Current() {
  return Of(engine::Engine::Current());
}

PointerRouter::PointerRouter(engine::Engine& engine) : _engine(engine) {
  _hits.reserve(128);
  // The engine drops its frame steps only after its layer states, so this never outlives us.
  engine.AddPhaseHandler(engine::FramePhase::Routines, [this] { Step(); });
}

// The result points into _hits, so it holds only until the next TopHit call, which ReceiverAt and
// IsOverUi also make.
const UiHit* PointerRouter::TopHit(glm::vec2 position) {
  const engine::InputState& input = _engine.GetInput();
  const glm::ivec2 screen(input.ScreenWidth(), input.ScreenHeight());
  const std::vector<Canvas*>& canvases = Canvas::AllCanvases();
  // From the canvas drawn last down: the first one with something under the point wins.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    auto* touch = canvas->GetGameObject().GetComponent<TouchInput>();
    if (touch == nullptr || !touch->IsActiveAndEnabled() || !canvas->IsActiveAndEnabled()) {
      continue;
    }
    _hits.clear();
    canvas->Layout(screen, nullptr, &_hits);
    for (auto hit = _hits.rbegin(); hit != _hits.rend(); ++hit) {
      if (position.x >= hit->min.x && position.x <= hit->max.x && position.y >= hit->min.y &&
          position.y <= hit->max.y) {
        return &*hit;
      }
    }
  }
  return nullptr;
}

PointerHandler* PointerRouter::HandlerOf(const UiHit& hit) {
  for (engine::Transform* t = &hit.graphic->GetTransform(); t != nullptr; t = t->Parent()) {
    for (const auto& component : t->GetGameObject().Components()) {
      auto* handler = engine::ComponentCast<PointerHandler>(component.get());
      if (handler != nullptr && handler->IsAlive() && handler->Enabled()) {
        // The first live, enabled handler ends the climb: if it refuses the press, the result is
        // nullptr and handlers further up are not asked.
        return handler->AcceptsPointer(hit.interactable) ? handler : nullptr;
      }
    }
  }
  return nullptr;
}

PointerHandler* PointerRouter::ReceiverAt(glm::vec2 position) {
  const UiHit* hit = TopHit(position);
  return hit != nullptr ? HandlerOf(*hit) : nullptr;
}

bool PointerRouter::IsOverUi(glm::vec2 position) {
  return TopHit(position) != nullptr;
}

template <class F>
void PointerRouter::Deliver(PointerHandler& receiver, F&& call) const {
  engine::GameObject& object = receiver.GetGameObject();
  call(receiver);
  // By index: a handler may add components to its object.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* other = engine::ComponentCast<PointerHandler>(object.Components()[i].get());
    if (other != nullptr && other != &receiver && other->IsAlive() && other->Enabled() &&
        other->AcceptsPointer(_pressedInteractable)) {
      call(*other);
    }
  }
}

void PointerRouter::Step() {
  const engine::InputState& input = _engine.GetInput();
  const PointerEventData data{input.PointerPosition()};
  if (input.PointerDown()) {
    const UiHit* hit = TopHit(data.position);
    PointerHandler* handler = hit != nullptr ? HandlerOf(*hit) : nullptr;
    _pressed = handler;
    // Copied now because a handler called below may query the router, which refills _hits and
    // leaves hit dangling.
    _pressedInteractable = hit != nullptr && hit->interactable;
    if (handler != nullptr) {
      Deliver(*handler, [&](PointerHandler& h) { h.OnPointerDown(data); });
    }
  }
  if (input.PointerUp()) {
    PointerHandler* pressed = _pressed.Get();
    // Cleared before the calls, so Pressed() is already nullptr inside OnPointerUp and
    // OnPointerClick.
    _pressed = nullptr;
    if (pressed != nullptr) {
      Deliver(*pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
      // Checked after OnPointerUp, which may have destroyed, moved or covered the receiver; the
      // lookup uses a fresh layout.
      if (pressed->IsAlive() && ReceiverAt(data.position) == pressed) {
        Deliver(*pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
      }
    }
  }
}

}  // namespace uikit
