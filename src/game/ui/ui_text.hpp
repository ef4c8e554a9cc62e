#pragma once

#include <string>
#include <string_view>

namespace Game {

// The interface's own texts by key: from the localization table when it has the key, else the
// English text kept here.
std::string UiText(std::string_view key);

}  // namespace Game
