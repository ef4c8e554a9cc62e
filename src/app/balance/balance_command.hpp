#pragma once

#include <ostream>

#include "app/balance/balance_options.hpp"

namespace app::balance {

// Simulates the levels and writes the report, or compares two reports. 0 when the report was
// written; 1 (nothing written) when the assets are broken or a run failed; 2 for a bad folder.
int RunBalance(const BalanceOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app::balance
