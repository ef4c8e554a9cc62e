#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `beltscan check [--assets DIR]`: reads every file of an assets folder as the game does and
// prints each problem with its file and place, all of them. Returns 0 when the game would start
// (warnings aside), 1 when an error would stop it, 2 for a bad option.
int RunAssetCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string AssetCheckHelpText();

}  // namespace app
