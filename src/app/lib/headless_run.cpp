#include "app/lib/headless_run.hpp"

#include <chrono>
#include <thread>

#include "app/lib/game_session.hpp"
#include "app/lib/sound_output.hpp"
#include "platform/headless/headless_backend.hpp"

namespace app {

int RunHeadless(const Options& options, std::ostream& out) {
  GameSession session(options, out);
  headless::HeadlessBackend backend(session.GetEngine());
  const SoundOutput sound(session.GetEngine(), options.audio);
  // Sound plays in real time, so a run that is heard keeps pace with it: frame n is stepped
  // n frame times after the start.
  const auto start = std::chrono::steady_clock::now();
  for (int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    if (sound.Active()) {
      std::this_thread::sleep_until(
          start +
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double>(frame * headless::HeadlessBackend::kFrameTime)));
    }
    session.BeforeFrame();
    backend.RunFrame();
    if (session.Done()) {
      break;
    }
  }
  return 0;
}

}  // namespace app
