#include "app/lib/headless_run.hpp"

#include "app/lib/game_session.hpp"
#include "app/lib/sound_output.hpp"
#include "platform/headless/headless_backend.hpp"

namespace app {

int RunHeadless(const Options& options, std::ostream& out) {
  GameSession session(options, out);
  headless::HeadlessBackend backend(session.GetEngine());
  const SoundOutput sound(session.GetEngine(), options.audio);
  for (int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    session.BeforeFrame();
    backend.RunFrame();
    if (session.Done()) {
      break;
    }
  }
  return 0;
}

}  // namespace app
