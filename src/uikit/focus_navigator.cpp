/*
 * Recomputes the focused button once per frame in Step, while the keys are in use. Gather lays the
 * canvases out and fills the front of _candidates, Signature condenses that ordered set into one
 * number, and a changed number or a lost focus can hand the focus to Leading's pick. The result is
 * kept in _focused and _box, which Shown reads between steps. Only the first _count candidates are
 * valid; entries behind them are left from earlier frames.
 */
#include "uikit/focus_navigator.hpp"

#include <algorithm>
#include <functional>

#include "engine/game_object.hpp"
#include "uikit/button.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/touch_input.hpp"

namespace uikit {

FocusNavigator& FocusNavigator::Of(engine::Engine& engine) {
  return engine.LayerState<FocusNavigator>();
}

FocusNavigator::FocusNavigator(engine::Engine& engine) : _engine(engine) {
  _hits.reserve(128);
  engine.AddPhaseHandler(engine::FramePhase::Routines, [this] { Step(); });
}

std::optional<FocusBox> FocusNavigator::Shown() const {
  if (!_shown || _focused.Get() == nullptr) {
    return std::nullopt;
  }
  return _box;
}

void FocusNavigator::Gather() {
  _count = 0;
  const engine::InputState& input = _engine.GetInput();
  const glm::ivec2 screen(input.ScreenWidth(), input.ScreenHeight());
  PointerRouter& router = PointerRouter::Of(_engine);
  for (Canvas* canvas : Canvas::AllCanvases()) {
    auto* touch = canvas->GetGameObject().GetComponent<TouchInput>();
    if (touch == nullptr || !touch->IsActiveAndEnabled() || !canvas->IsActiveAndEnabled()) {
      continue;
    }
    _hits.clear();
    canvas->Layout(screen, nullptr, &_hits);
    for (const UiHit& hit : _hits) {
      PointerHandler* handler = PointerRouter::HandlerOf(hit);
      if (dynamic_cast<Button*>(handler) == nullptr) {
        continue;
      }
      const FocusBox box{hit.min, hit.max};
      auto known = std::find_if(_candidates.begin(), _candidates.begin() + _count,
                                [&](const Candidate& c) { return c.handler == handler; });
      if (known != _candidates.begin() + _count) {
        // A button's largest picture is its face.
        const glm::vec2 size = box.max - box.min;
        const glm::vec2 knownSize = known->box.max - known->box.min;
        // A handler is listed once however many graphics lead to it: a 300 × 120 picture (36000)
        // replaces the box of a 200 × 80 label (16000).
        if (size.x * size.y > knownSize.x * knownSize.y) {
          known->box = box;
        }
        continue;
      }
      // The cap applies before covered buttons are removed, so those use up places too; buttons
      // beyond it cannot take the focus.
      if (_count < kMaxCandidates) {
        _candidates[_count++] = Candidate{handler, box};
      }
    }
  }
  // Covered buttons cannot be pressed, so they take no focus.
  auto end = std::remove_if(
      _candidates.begin(), _candidates.begin() + _count,
      [&](const Candidate& c) { return router.ReceiverAt(c.box.Centre()) != c.handler; });
  _count = static_cast<size_t>(end - _candidates.begin());
  std::sort(_candidates.begin(), _candidates.begin() + _count,
            [](const Candidate& a, const Candidate& b) {
              const glm::vec2 ca = a.box.Centre();
              const glm::vec2 cb = b.box.Centre();
              if (ca.y != cb.y) {
                return ca.y > cb.y;  // the origin is at the bottom: higher comes first
              }
              return ca.x < cb.x;
            });
}

size_t FocusNavigator::Leading() const {
  auto area = [](const FocusBox& box) {
    const glm::vec2 size = box.max - box.min;
    return size.x * size.y;
  };
  size_t leading = 0;
  for (size_t i = 1; i < _count; ++i) {
    if (area(_candidates[i].box) > area(_candidates[leading].box)) {
      leading = i;
    }
  }
  return leading;
}

// The hash depends on order, so two buttons swapping places count as a new set, while a button
// that moves without passing another does not.
size_t FocusNavigator::Signature() const {
  size_t signature = _count;
  for (size_t i = 0; i < _count; ++i) {
    signature = signature * 31u + std::hash<const void*>{}(_candidates[i].handler);
  }
  return signature;
}

void FocusNavigator::Step() {
  using engine::KeyCode;
  const engine::InputState& input = _engine.GetInput();
  // Tested before the release clears _pressing, so a focused press that starts and ends in one
  // frame still keeps the focus shown.
  if (input.PointerDown() && !_pressing) {
    _keys = false;
    _shown = false;
  }
  if (input.PointerUp()) {
    _pressing = false;
  }
  const bool up = input.KeyDown(KeyCode::UpArrow);
  const bool down = input.KeyDown(KeyCode::DownArrow);
  const bool submit = input.KeyDown(KeyCode::Return);
  if (up || down || submit) {
    _keys = true;
  }
  if (!_keys) {
    return;
  }
  if (input.KeyDown(KeyCode::LeftArrow) || input.KeyDown(KeyCode::RightArrow)) {
    _shown = false;
  }
  Gather();
  const size_t signature = Signature();
  const bool changed = signature != _lastSignature;
  // Stored even for an empty set, so a window that closes and comes back with the same buttons
  // counts as changed.
  _lastSignature = signature;
  if (_count == 0) {
    _focused = nullptr;
    return;
  }
  size_t index = _count;
  for (size_t i = 0; i < _count; ++i) {
    if (_candidates[i].handler == _focused.Get()) {
      index = i;
    }
  }
  const bool wasShown = _shown;
  if (changed && _count >= 2) {
    index = Leading();
    _shown = true;
  } else if (index == _count) {
    index = Leading();
  }
  if (up || down) {
    // The first Up or Down shows where the focus is; the next ones move it.
    if (wasShown && !changed) {
      // Adding _count - 1 steps back without unsigned underflow: with three buttons, Up from index
      // 0 gives (0 + 2) % 3 = 2, the last one.
      index = (index + (down ? 1 : _count - 1)) % _count;
    }
    _shown = true;
  }
  if (submit) {
    _shown = true;
  }
  _focused = _candidates[index].handler;
  _box = _candidates[index].box;
}

}  // namespace uikit
