#pragma once

#include <string_view>

namespace app {

// The game's version, set once in CMakeLists.txt.
std::string_view Version();

}  // namespace app
