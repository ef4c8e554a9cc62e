#pragma once

#include "engine/component.hpp"

// Makes sure the analytics service's host object exists once per run of the app.
class AnalyticsHostController : public engine::Component {
 public:
  using Component::Component;

  // True once the host object has been made; it outlives scene loads, as the host does. Per
  // thread, like the engine that holds the host (the balancing runs play engines side by side).
  static inline thread_local bool _onScene = false;

  // Makes the host from its template when this run has none yet.
  static void CheckOnScreen();
};
