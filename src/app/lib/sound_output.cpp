/*
 * Lends one OpenAL output to the engine and takes it back at the end; with sound switched off or
 * no device, _output stays null and the destructor has nothing to undo.
 */
#include "app/lib/sound_output.hpp"

#include <string>

#include "content/audio/interface_sounds.hpp"
#include "engine/log.hpp"

namespace app {

SoundOutput::SoundOutput(engine::Engine& engine, bool enabled) : _engine(engine) {
  if (!enabled) {
    return;
  }
  std::string error;
  _output = openal::OpenAlOutput::Open(error);
  if (!_output) {
    engine::Log::Info("audio: " + error + "; the game plays without sound");
    return;
  }
  _engine.SetAudioOutput(_output.get());
  PrepareInterfaceSounds(*_output);
}

void PrepareInterfaceSounds(openal::OpenAlOutput& output) {
  for (const auto& clip : content::MakeInterfaceSounds()) {
    output.Prepare(clip);
  }
}

SoundOutput::~SoundOutput() {
  if (!_output) {
    return;
  }
  // Drain before detaching; the engine's raw pointer must be cleared before _output is freed after
  // this body.
  _output->Drain(kDrainSeconds);
  _engine.SetAudioOutput(nullptr);
}

}  // namespace app
