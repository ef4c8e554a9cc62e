#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace app::balance {

// A one-line progress bar on a terminal: runs done, runs per second, time left. Silent when the
// stream is not a terminal, so logs and pipes get no carriage returns.
class BalanceProgress {
 public:
  BalanceProgress(std::FILE* stream, int64_t total);
  // From the thread that owns the bar only.
  void Show(int64_t done);
  void Finish();

 private:
  std::FILE* _stream;
  bool _terminal;
  int64_t _total;
  std::chrono::steady_clock::time_point _start;
};

}  // namespace app::balance
