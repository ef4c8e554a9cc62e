#include "app/lib/window_run.hpp"

#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/lib/asset_paths.hpp"
#include "app/lib/game_session.hpp"
#include "app/lib/json_line.hpp"
#include "app/lib/save_problem_notice.hpp"
#include "app/lib/sound_output.hpp"
#include "platform/gl/font_atlas.hpp"
#include "platform/gl/program_cache.hpp"
#include "platform/gl/screenshot.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_backend.hpp"

namespace app {
namespace {
constexpr float kScreenshotStep = 1.0f / 60.0f;

// Rounded to a tenth of a millisecond: the line is for reading, not for repeating.
float Tenths(double value) {
  return static_cast<float>(std::round(value * 10.0) / 10.0);
}

std::string StatsLine(const sdl::WindowStats& stats) {
  return JsonLine()
      .Add("event", "WindowStats")
      .Add("frames", stats.frames)
      .Add("seconds", Tenths(stats.seconds))
      .Add("meanMs", Tenths(stats.meanMs))
      .Add("worstMs", Tenths(stats.worstMs))
      .Add("sceneScaleMin", stats.sceneScaleMin)
      .Add("sceneScaleMax", stats.sceneScaleMax)
      .Text();
}
}  // namespace

int RunWindow(const Options& options, std::ostream& out, std::ostream& diagnostics) {
  const bool screenshot = !options.screenshot.empty();
  const AssetPaths paths(options.assetsDir);
  // The interface's font is baked on a thread of its own while the assets load and the window
  // opens: it needs no OpenGL context. A font that fails says so where the window needs it.
  std::future<std::unique_ptr<gl::FontAtlas>> font = std::async(
      std::launch::async,
      [file = paths.Fonts() / "DejaVuSans.ttf"] { return std::make_unique<gl::FontAtlas>(file); });
  // Assets first: a broken file is reported the same way with or without a display.
  GameSession session(options, out);

  sdl::WindowOptions windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  windowOptions.visible = !screenshot;
  std::string error;
  auto window = sdl::SdlWindow::Create(windowOptions, error);
  // SDL falls back to drawing into memory without a display; nobody could see such a window.
  if (window && !screenshot && window->IsOffscreen() && !sdl::SdlWindow::OffscreenRequested()) {
    window.reset();
    error = "there is no display to show a window on";
  }
  if (!window) {
    diagnostics << "beltscan: " << error << "\n"
                << "beltscan: no window can be opened here (is there a display?); "
                   "run with --headless to play without one\n";
    return kNoWindowExitCode;
  }
  engine::Engine& engine = session.GetEngine();
  // The shaders' programs as the driver linked them last time, where it offers that.
  const gl::ProgramCache programs(session.DataFolder() / kProgramFolderName);
  sdl::WindowBackend backend(engine, *window, font.get());
  // Opened once the first frame is shown: nothing sounds before the player's first input, and
  // the device can take a while to open.
  std::optional<SoundOutput> sound;
  SaveProblemNotice saveProblem;
  backend.SetOverlayWriter([&](gl::GlOverlay& overlay, glm::ivec2 size) {
    saveProblem.Write(overlay, size, engine.Store(), engine.GetTime().realtimeSinceStartup);
  });

  const int64_t frames = screenshot && options.frames == 0 ? 1 : options.frames;
  int code = 0;
  for (int64_t frame = 0; frames == 0 || frame < frames; ++frame) {
    session.BeforeFrame();
    if (!backend.RunFrame(screenshot ? kScreenshotStep : 0.0f)) {
      break;
    }
    const bool last = (frames != 0 && frame + 1 == frames) || (options.autoplay && session.Done());
    if (last && screenshot) {
      if (!gl::WriteScreenshot(options.screenshot, backend.DrawableSize(), error)) {
        diagnostics << "beltscan: " << error << '\n';
        code = 1;
      }
    }
    backend.Present(last);
    if (last) {
      break;
    }
    if (!sound) {
      // Screenshots are pictures of a moment: no sound for them.
      sound.emplace(engine, !screenshot);
    }
  }
  // Closing the window (SDL turns SIGINT and SIGTERM into the same close) ends the run like a
  // finished one: progress reaches the disk.
  engine.Store().Flush();
  if (options.stats) {
    out << StatsLine(backend.Stats()) << '\n' << std::flush;
  }
  return code;
}

}  // namespace app
