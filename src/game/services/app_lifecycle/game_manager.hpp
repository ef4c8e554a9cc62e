#pragma once

#include "game/core/mono_singleton.hpp"

// Sets the application up and reloads the game scene on request.
//
// So far it only reloads; the set-up, the analytics reports and the frozen picture during the
// reload come with the app services.
class GameManager : public MonoSingleton<GameManager> {
 public:
  using MonoSingleton::MonoSingleton;

  // Loads the active scene again by its name; the replacement takes effect after this frame.
  void RestartGame();
};
