#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The browser build takes its options from the page address: "?autoplay&seed=7&levels=3" means
// "--autoplay --seed 7 --levels 3". Only the options that make sense in a page are taken (those
// the game's option table marks for the page: autoplay, seed, levels, policy, reaction, quiet);
// files, folders, windows and sizes are the desktop's. Values are percent-decoded ("+" is a space).
// On an unknown or repeated name returns nothing and sets error; the values themselves are checked
// by ParseOptions.
std::optional<std::vector<std::string>> QueryArguments(std::string_view query, std::string& error);

}  // namespace app
