#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "uikit/canvas.hpp"
#include "uikit/pointer_handler.hpp"

namespace uikit {

// A rectangle in screen pixels, origin at the bottom left.
struct FocusBox {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

// A visible focus on the buttons a pointer could press now, for players without one: the
// keyboard's arrows and Return, a gamepad's d-pad and south button. Up and Down go to the
// previous and next button in reading order (top to bottom, then left to right). The backend
// presses the focused button with a pointer press and release at its centre, so it clicks as a
// mouse would. The first Up or Down shows the focus where it is, the next ones move it. A
// pointer press hides the focus, and so do Left and Right (the swipes): the keys' next Up,
// Down or Return shows it again. While the keys are in use, a new set of two or
// more buttons (a window coming up) takes the focus on its largest button (the one a window
// leads with: START, NEXT LEVEL) and shows it.
//
// One per engine, made on first use; it steps after the per-frame hooks. Only buttons are
// focused; a covered button (another picture on top at its centre) is not.
class FocusNavigator {
 public:
  static FocusNavigator& Of(engine::Engine& engine);

  // The focused button's box while the focus is shown.
  std::optional<FocusBox> Shown() const;
  // The backend presses the shown button through the pointer; that press keeps the focus shown.
  void PressingFocused() { _pressing = true; }

 private:
  friend class engine::Engine;
  struct Candidate {
    PointerHandler* handler = nullptr;
    FocusBox box;
  };
  static constexpr size_t kMaxCandidates = 32;

  explicit FocusNavigator(engine::Engine& engine);
  void Step();
  // The buttons a press would reach now, in reading order.
  void Gather();
  size_t Signature() const;
  // The largest button, the first of them in reading order.
  size_t Leading() const;

  engine::Engine& _engine;
  std::vector<UiHit> _hits;
  std::array<Candidate, kMaxCandidates> _candidates{};
  size_t _count = 0;
  size_t _lastSignature = 0;
  engine::Ref<PointerHandler> _focused;
  FocusBox _box;
  bool _keys = false;   // the keys (or a gamepad) were used since the last pointer press
  bool _shown = false;  // the focus is drawn and Return presses it
  bool _pressing = false;
};

}  // namespace uikit
