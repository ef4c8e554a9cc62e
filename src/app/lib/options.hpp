#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  // 0: run until the first level has finished.
  int64_t frames = 0;
  std::optional<uint64_t> seed;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
};

// Parses the command line; on a bad option or value returns nothing and sets error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace app
