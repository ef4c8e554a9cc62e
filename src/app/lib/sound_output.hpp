#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "platform/openal/openal_output.hpp"

namespace app {

// The run's sound: the OpenAL output handed to the engine for as long as this lives. Without a
// device the game plays silently and says so once. At the end it lets a last click finish.
class SoundOutput {
 public:
  SoundOutput(engine::Engine& engine, bool enabled);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool Active() const { return _output != nullptr; }

 private:
  static constexpr float kDrainSeconds = 1.0f;
  engine::Engine& _engine;
  std::unique_ptr<openal::OpenAlOutput> _output;
};

// Makes the game's interface sounds and hands them to the output: their first plays, in a
// level, then neither make nor upload anything.
void PrepareInterfaceSounds(openal::OpenAlOutput& output);

}  // namespace app
