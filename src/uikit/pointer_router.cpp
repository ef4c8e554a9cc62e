#include "uikit/pointer_router.hpp"

#include <memory>

#include "engine/game_object.hpp"
#include "uikit/graphic.hpp"
#include "uikit/touch_input.hpp"

namespace uikit {
namespace {

struct RouterSlot {
  engine::Engine* engine;
  PointerRouter* router;
};

std::vector<RouterSlot>& Routers() {
  static std::vector<RouterSlot> routers;
  return routers;
}

}  // namespace

PointerRouter& PointerRouter::Of(engine::Engine& engine) {
  for (const RouterSlot& slot : Routers()) {
    if (slot.engine == &engine) {
      return *slot.router;
    }
  }
  // The engine's frame step owns the router, so it goes when the engine goes.
  std::shared_ptr<PointerRouter> owner(new PointerRouter(engine), [](PointerRouter* router) {
    auto& routers = Routers();
    for (auto it = routers.begin(); it != routers.end(); ++it) {
      if (it->router == router) {
        routers.erase(it);
        break;
      }
    }
    delete router;
  });
  Routers().push_back(RouterSlot{&engine, owner.get()});
  engine.AddPhaseHandler(engine::FramePhase::Routines, [owner] { owner->Step(); });
  return *owner;
}

PointerRouter& PointerRouter::Current() {
  return Of(engine::Engine::Current());
}

PointerRouter::PointerRouter(engine::Engine& engine) : _engine(engine) {
  _hits.reserve(128);
}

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
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler != nullptr && handler->IsAlive() && handler->Enabled()) {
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

void PointerRouter::Step() {
  const engine::InputState& input = _engine.GetInput();
  const PointerEventData data{input.PointerPosition()};
  if (input.PointerDown()) {
    PointerHandler* handler = ReceiverAt(data.position);
    _pressed = handler;
    if (handler != nullptr) {
      handler->OnPointerDown(data);
    }
  }
  if (input.PointerUp()) {
    PointerHandler* pressed = _pressed.Get();
    _pressed = nullptr;
    if (pressed != nullptr) {
      pressed->OnPointerUp(data);
      if (pressed->IsAlive() && ReceiverAt(data.position) == pressed) {
        pressed->OnPointerClick(data);
      }
    }
  }
}

}  // namespace uikit
