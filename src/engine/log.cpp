/*
 * Sends each message either to the innermost active LogCapture of the calling thread or to
 * standard error. Captures form a chain through _previous, with g_capture pointing at the newest,
 * so they must end in reverse order of creation and on the thread that created them.
 */
#include "engine/log.hpp"

#include <cstdio>

namespace engine {
namespace {

// Per thread, so engines on different threads never capture each other's messages.
thread_local LogCapture* g_capture = nullptr;
thread_local LogLevel g_printLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}

}  // namespace

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}
void Log::SetPrintLevel(LogLevel level) {
  g_printLevel = level;
}

void Log::Write(LogLevel level, std::string_view message) {
  // Tested before the print level, so a capture also receives messages too minor to print.
  if (g_capture != nullptr) {
    g_capture->_entries.push_back(LogEntry{level, std::string(message)});
    return;
  }
  // Relies on LogLevel being declared from least to most severe.
  if (level < g_printLevel) {
    return;
  }
  // The length is passed along because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()),
               message.data());
}

LogCapture::LogCapture() : _previous(g_capture) {
  g_capture = this;
}
LogCapture::~LogCapture() {
  g_capture = _previous;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const LogEntry& e : _entries) {
    // Matches any part of a message; an empty text matches every entry of that level.
    if (e.level == level && e.message.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const LogEntry& e : _entries) {
    n += e.level == level ? 1 : 0;
  }
  return n;
}

}  // namespace engine
