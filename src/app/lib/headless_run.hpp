#pragma once

#include <ostream>

#include "app/lib/options.hpp"

namespace app {

// Plays without a window; returns the process exit code. Throws content::ContentError for a
// bad asset.
int RunHeadless(const Options& options, std::ostream& out);

}  // namespace app
