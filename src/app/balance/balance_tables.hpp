#pragma once

#include <string>
#include <vector>

#include "app/balance/balance_run.hpp"

namespace app::balance {

// runs.csv: one row a run, in the order level, policy, run; the same bytes for the same runs.
std::string RunsCsv(const std::vector<RunResult>& runs);

// levels.csv: for each level and policy, the 10th percentile, median and 90th percentile of
// every figure, and the configured range of the level's length.
std::string LevelsCsv(const std::vector<RunResult>& runs);

// The value below which the share q (0 to 1) of the sorted values lies, interpolated linearly.
double Percentile(const std::vector<double>& sorted, double q);

}  // namespace app::balance
