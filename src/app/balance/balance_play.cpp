#include "app/balance/balance_play.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "app/balance/balance_progress.hpp"
#include "app/balance/steady_network_state.hpp"
#include "engine/held_files.hpp"
#include "plugins/plugin_slot.hpp"

namespace app::balance {

std::vector<PlannedRun> PlanRuns(const BalanceOptions& o) {
  std::vector<PlannedRun> plan;
  for (int32_t level = o.firstLevel; level <= o.lastLevel; ++level) {
    for (const Options::Policy policy : o.policies) {
      for (int32_t run = 0; run < o.runs; ++run) {
        plan.push_back({level, policy, RunSeed(o.seed, level, policy, run), run});
      }
    }
  }
  return plan;
}

std::exception_ptr PlayRuns(const std::vector<PlannedRun>& plan, const RunSettings& settings,
                            int32_t jobs, std::vector<RunResult>& results, std::FILE* progress) {
  results.assign(plan.size(), RunResult{});
  std::vector<std::exception_ptr> failures(plan.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable changed;
  int64_t done = 0;
  const auto total = static_cast<int64_t>(plan.size());
  const plugins::NetworkReachability network =
      plugins::INetworkState::MakeFallback()->InternetReachability();
  // The report plays the assets as it finds them: every session reads the same files, which are
  // looked at once for all of them.
  const engine::HeldFiles held;
  auto work = [&] {
    const plugins::ScopedPlugin<SteadyNetworkState> steadyNetwork(network);
    // Last first: the later levels last longest, and a long run taken at the end would keep
    // the other threads waiting. Where each result goes does not depend on who plays it.
    for (size_t taken = next++; taken < plan.size() && !stop; taken = next++) {
      const size_t i = plan.size() - 1 - taken;
      try {
        results[i] = PlayOneLevel(plan[i], settings);
      } catch (...) {
        failures[i] = std::current_exception();
        stop = true;
      }
      const std::lock_guard<std::mutex> lock(mutex);
      ++done;
      changed.notify_one();
    }
  };
  std::optional<BalanceProgress> bar;
  if (progress != nullptr) {
    bar.emplace(progress, total);
  }
  std::vector<std::thread> workers;
  for (int32_t j = 0; j < jobs; ++j) {
    workers.emplace_back(work);
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Woken by every run's end, so the last one ends the wait at once; the bar moves ten times
    // a second.
    constexpr auto kBarStep = std::chrono::milliseconds(100);
    auto shown = std::chrono::steady_clock::now() - kBarStep;
    while (done < total && !stop) {
      if (const auto now = std::chrono::steady_clock::now(); bar && now - shown >= kBarStep) {
        bar->Show(done);
        shown = now;
      }
      changed.wait_for(lock, kBarStep);
    }
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  if (bar) {
    bar->Show(done);
    bar->Finish();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      return failure;
    }
  }
  return nullptr;
}

}  // namespace app::balance
