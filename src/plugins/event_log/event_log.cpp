/*
 * Formats events as single JSON lines and appends them to a file, turning a failed write into one
 * warning.
 */
#include "plugins/event_log/event_log.hpp"

#include <chrono>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/file_write.hpp"
#include "engine/log.hpp"

namespace plugins {

void FileEventLog::Append(const std::string& line) {
  std::error_code error;
  if (_file.has_parent_path()) {
    // With an error code a filesystem failure does not throw; the append's result alone decides on
    // the warning.
    std::filesystem::create_directories(_file.parent_path(), error);
  }
  const std::string problem = engine::AppendFileText(_file, line + '\n');
  // _warned is not reset, so later failures of this log stay silent.
  if (!problem.empty() && !_warned) {
    _warned = true;
    engine::Log::Warning(_file.string() + ": cannot write the event log: " + problem +
                         "; its events are dropped");
  }
}

std::string EventLine(std::string_view service, std::string_view event) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const nlohmann::ordered_json line = {{"time", stamp}, {"service", service}, {"event", event}};
  // The indent of -1 keeps everything on one line; replace substitutes invalid UTF-8, where the
  // default handler would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plugins
