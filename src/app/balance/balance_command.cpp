/*
 * Runs the balance command from parsed options to exit code. A simulation plans the runs, plays
 * them on worker threads, writes runs.csv and levels.csv, then has the report script draw the
 * plots from the output folder. A comparison skips all of that and hands two earlier report
 * folders to the same script. Errors go to err, and each step that fails ends the command with its
 * own code.
 */
#include "app/balance/balance_command.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/balance/balance_play.hpp"
#include "app/balance/balance_run.hpp"
#include "app/balance/balance_tables.hpp"
#include "app/balance/report_script.hpp"
#include "app/lib/asset_paths.hpp"
#include "engine/file_write.hpp"

namespace app::balance {

namespace {

// WriteFileWhole returns the problem as text, so an empty string means the file was written.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::ostream& err) {
  if (const std::string problem = engine::WriteFileWhole(path, text); !problem.empty()) {
    err << "beltscan balance: " << path.string() << ": " << problem << '\n';
    return false;
  }
  return true;
}

// A negative code means the text in error explains the failure; a positive one is the script's own
// exit status. Both become 1 for the caller.
int Plot(const std::vector<std::string>& args, std::ostream& err) {
  std::string error;
  const int code = RunReportScript(args, error);
  if (code != 0) {
    err << "beltscan balance: the plots were not drawn: "
        << (code < 0 ? error : "the report script exited with " + std::to_string(code)) << '\n';
    return 1;
  }
  return 0;
}

// Both folders are checked for runs.csv before the output folder is made, so a mistyped path
// leaves nothing behind.
int Compare(const BalanceOptions& o, std::ostream& out, std::ostream& err) {
  for (const auto& dir : {o.compare->first, o.compare->second}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dir / "runs.csv", ec)) {
      err << "beltscan balance: " << (dir / "runs.csv").string()
          << " is missing: --compare takes two folders written by beltscan balance\n";
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);
  if (ec) {
    err << "beltscan balance: cannot make " << o.out.string() << ": " << ec.message() << '\n';
    return 2;
  }
  if (Plot({"--compare", o.compare->first.string(), o.compare->second.string(), "--out",
            o.out.string()},
           err) != 0) {
    return 1;
  }
  out << "beltscan balance: " << (o.out / "index.html").string() << '\n';
  return 0;
}

}  // namespace

int RunBalance(const BalanceOptions& o, std::ostream& out, std::ostream& err) {
  if (o.compare) {
    return Compare(o, out, err);
  }
  const std::vector<PlannedRun> plan = PlanRuns(o);
  RunSettings settings{o.assetsDir, o.reactionMin, o.reactionMax, o.mistakes};
  // hardware_concurrency may return 0 when the core count is unknown, hence the floor of 1.
  const int32_t jobs =
      o.jobs > 0 ? o.jobs : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<RunResult> results;
  const auto started = std::chrono::steady_clock::now();
  // No more threads than runs: 16 jobs for 6 planned runs start 6 workers. A failure returns
  // before the output folder is created.
  if (const std::exception_ptr failure = PlayRuns(
          plan, settings, std::min<int32_t>(jobs, static_cast<int32_t>(plan.size())), results)) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      err << "beltscan balance: " << e.what() << "\nbeltscan balance: no report written\n";
    }
    return 1;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);
  if (ec) {
    err << "beltscan balance: cannot make " << o.out.string() << ": " << ec.message() << '\n';
    return 2;
  }
  if (!WriteFile(o.out / "runs.csv", RunsCsv(results), err) ||
      !WriteFile(o.out / "levels.csv", LevelsCsv(results), err)) {
    return 2;
  }
  // Game time summed over all runs; divided by the wall time it gives the speed printed below,
  // with 1e-9 guarding against division by zero.
  double simulated = 0.0;
  for (const RunResult& run : results) {
    simulated += run.figures.simSeconds;
  }
  out << "beltscan balance: " << results.size() << " runs on " << jobs << " threads in " << wall
      << " s (" << static_cast<int64_t>(simulated / std::max(wall, 1e-9))
      << " simulated seconds per second)" << std::endl;
  // The tables are already on disk here, so a failed plot returns 1 but leaves both CSV files in
  // place.
  if (!o.noPlots) {
    const AssetPaths assets(o.assetsDir);
    if (Plot({"--out", o.out.string(), "--assets", assets.Root().string()}, err) != 0) {
      return 1;
    }
    out << "beltscan balance: " << (o.out / "index.html").string() << '\n';
  }
  return 0;
}

}  // namespace app::balance
