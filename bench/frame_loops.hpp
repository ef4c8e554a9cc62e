#pragma once

// The loops the frame, level and window benchmarks measure, shared with the test that holds
// them to allocating nothing (tests/allocation/).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/lib/game_session.hpp"
#include "engine/engine.hpp"
#include "platform/gl/program_cache.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_backend.hpp"

namespace bench {

// The bare engine: a scene of 200 spinning objects.
class SpinningEngine {
 public:
  SpinningEngine();
  void Frame() { _engine.Step(1.0f / 60); }

 private:
  engine::Engine _engine;
};

// The game scene with a running level whose clock stands still, tweens running; each frame the
// pointer moves, presses or releases.
class RunningLevel {
 public:
  explicit RunningLevel(const std::filesystem::path& assets);
  void Frame();

 private:
  engine::Engine _engine;
  float _value = 0.0f;
  int64_t _frames = 0;
};

// Whole levels of the game scene, each in a freshly loaded scene, answered rightly by arrow keys.
struct LevelTotals {
  int frames = 0;
  int placed = 0;
  int decided = 0;
  int returned = 0;
  // Allocations from each level's start up to the frame whose clock ends it, and in those
  // last frames (which roll the next level and open the results).
  uint64_t duringLevels = 0;
  uint64_t atLevelEnds = 0;
  bool ok = true;  // false: the results window never took a press
};

class LevelPlayer {
 public:
  // Plays the first level, which warms up the pools and the event lists.
  explicit LevelPlayer(const std::filesystem::path& assets);
  LevelTotals Play(int levels);
  bool Ready() const { return _ready; }

 private:
  engine::Engine _engine;
  bool _ready = false;
};

// The game in a window of SDL's offscreen driver: the scene through both cameras and the
// interface over it, started as the game starts (the font baked while the window opens). Without
// autoplay the start control is pressed as soon as it takes presses; with it the game swipes
// every case itself, as a finger does. programs: a folder that keeps the shaders' linked
// programs from one game to the next, as a player's data folder does from one start to the
// next; empty: every game compiles them.
struct WindowGame {
  WindowGame(const std::filesystem::path& assets, int width, int height, bool autoplay = false,
             const std::filesystem::path& programs = {});
  ~WindowGame();
  // One frame, waited for until it is drawn.
  void Frame();

  std::filesystem::path data;
  app::Options options;
  std::ostringstream out;
  bool started = false;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<gl::ProgramCache> programCache;
  std::unique_ptr<sdl::WindowBackend> backend;
};

}  // namespace bench
