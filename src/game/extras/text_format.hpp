#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Game {

// pattern with "{0}", "{1}", ... replaced by the values in order; other braces stay as they are.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace Game
