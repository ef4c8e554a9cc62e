/*
 * Draws a progress bar in place on one terminal line: the constructor fixes the total and the
 * start time, Show redraws the line from the count done so far, and Finish moves the cursor off
 * it.
 */
#include "app/balance/balance_progress.hpp"

#include <unistd.h>

#include <string>

namespace app::balance {

BalanceProgress::BalanceProgress(std::FILE* stream, int64_t total)
    : _stream(stream),
      _terminal(isatty(fileno(stream)) != 0),
      _total(total),
      _start(std::chrono::steady_clock::now()) {}

void BalanceProgress::Show(int64_t done) {
  if (!_terminal) {
    return;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  const double rate = seconds > 0.0 ? static_cast<double>(done) / seconds : 0.0;
  const double left = rate > 0.0 ? static_cast<double>(_total - done) / rate : 0.0;
  constexpr int kWidth = 30;
  // The division rounds down: 7 of 40 runs give 30 * 7 / 40 = 5 marks. With done between 0 and the
  // total, both lengths below stay within 0 to 30; a total of zero draws a full bar.
  const int filled = _total > 0 ? static_cast<int>(kWidth * done / _total) : kWidth;
  const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
  std::fprintf(_stream, "\r[%s] %lld/%lld runs  %.1f runs/s  %.0f s left ", bar.c_str(),
               static_cast<long long>(done), static_cast<long long>(_total), rate, left);
  std::fflush(_stream);
}

void BalanceProgress::Finish() {
  if (_terminal) {
    std::fputc('\n', _stream);
    std::fflush(_stream);
  }
}

}  // namespace app::balance
