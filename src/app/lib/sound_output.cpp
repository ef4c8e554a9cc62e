#include "app/lib/sound_output.hpp"

#include <string>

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
}

SoundOutput::~SoundOutput() {
  if (!_output) {
    return;
  }
  _output->Drain(kDrainSeconds);
  _engine.SetAudioOutput(nullptr);
}

}  // namespace app
