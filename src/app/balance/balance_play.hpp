#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/balance/balance_options.hpp"
#include "app/balance/balance_run.hpp"

namespace app::balance {

// Every run the options ask for, in the report's order: level, then policy, then run.
std::vector<PlannedRun> PlanRuns(const BalanceOptions& options);

// Plays every run on jobs worker threads; the results keep the plan's order whoever ran them.
// A progress bar goes to progress when it is a terminal (nullptr: none). Returns the first
// failure in plan order, if any.
std::exception_ptr PlayRuns(const std::vector<PlannedRun>& plan, const RunSettings& settings,
                            int32_t jobs, std::vector<RunResult>& results,
                            std::FILE* progress = stderr);

}  // namespace app::balance
