#pragma once

#include <ostream>

#include "app/lib/options.hpp"

namespace app {

// Exit code of a window run that found no display or no OpenGL.
inline constexpr int kNoWindowExitCode = 3;

// Plays in a window; returns the process exit code. Without a display it explains itself on
// diagnostics, points at --headless and returns kNoWindowExitCode. Throws content::ContentError
// for a bad asset.
int RunWindow(const Options& options, std::ostream& out, std::ostream& diagnostics);

}  // namespace app
