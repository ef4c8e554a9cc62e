#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plugins {

// Where the local stand-ins of the reporting services put their events: one JSON object per
// line. The desktop writes them to a file; another platform gives its own log.
class EventLog {
 public:
  virtual ~EventLog() = default;
  virtual void Append(const std::string& line) = 0;
};

// Keeps the lines; what the stand-ins use until the app gives them a file.
class MemoryEventLog : public EventLog {
 public:
  void Append(const std::string& line) override { _lines.push_back(line); }
  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
};

// Appends each line to a file, creating its folder when needed. The file is opened for each line
// (the services report a handful of events per run), so two logs may share one file. A file that
// cannot be written costs the line and one logged warning, never the game.
class FileEventLog : public EventLog {
 public:
  explicit FileEventLog(std::filesystem::path file) : _file(std::move(file)) {}
  void Append(const std::string& line) override;
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  bool _warned = false;
};

// {"time":"2026-12-24T00:40:05Z","service":"analytics","event":"Initialize"}, the time in UTC.
std::string EventLine(std::string_view service, std::string_view event);

}  // namespace plugins
