#pragma once

#include <string>
#include <string_view>

namespace Game {

// The interface's own texts by key, in English. The one place that knows them, so a
// localization table can answer here instead.
std::string UiText(std::string_view key);

}  // namespace Game
