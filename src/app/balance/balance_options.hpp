#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/options.hpp"

namespace app::balance {

// `beltscan balance ...`: what to simulate and where the report goes.
struct BalanceOptions {
  bool help = false;
  std::filesystem::path assetsDir;  // empty: the shipped assets
  int32_t firstLevel = 1;
  int32_t lastLevel = 20;
  int32_t runs = 20;
  std::vector<Options::Policy> policies = {Options::Policy::Perfect, Options::Policy::Human};
  float reactionMin = 0.4f;
  float reactionMax = 1.2f;
  float mistakes = 0.03f;
  int32_t jobs = 0;  // 0: one per core
  uint64_t seed = 1;
  std::filesystem::path out = "balance";
  // --compare OLD NEW: both reports' runs side by side instead of a simulation.
  std::optional<std::pair<std::filesystem::path, std::filesystem::path>> compare;
  bool noPlots = false;  // the tables only (tests, machines without the plotting library)
};

// args without the leading "balance". Throws OptionError for an unknown option, a missing or bad
// value, or an option given twice.
BalanceOptions ParseBalanceOptions(const std::vector<std::string>& args);
std::string BalanceHelpText();
const char* PolicyName(Options::Policy policy);

}  // namespace app::balance
