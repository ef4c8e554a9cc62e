#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The engine's log. Messages go to standard error (never standard output, which carries the
// headless event stream) unless a capture is active.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  // Messages below this level are not printed (they are still captured).
  static void SetPrintLevel(LogLevel level);
};

// While alive, collects every message instead of printing it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear() { _entries.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> _entries;
  LogCapture* _previous;
};

}  // namespace engine
