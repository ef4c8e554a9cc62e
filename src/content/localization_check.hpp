#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// What the localization tables hold that a designer would want to know. The game reads every
// table line as it stands, so only a missing or unreadable English table, which every other
// language falls back to, and a line past what any table may hold, are errors.
struct TablesReport {
  std::vector<std::string> errors;
  // Doubtful lines (a quote never closed, text after a closing quote, bytes that are not UTF-8),
  // each with file and line; keys a table lacks, with its file.
  std::vector<std::string> warnings;
  // "FILE:LINE: Key K already exist" for each cell ignored for its repeated key. The game logs
  // these itself for the table it uses.
  std::vector<std::string> repeated;
};

TablesReport CheckLocalizationTables(const std::filesystem::path& resourcesFolder);
// The same, checked once a process while no table changes and none comes or goes (ReadKept).
TablesReport CheckKeptLocalizationTables(const std::filesystem::path& resourcesFolder);

}  // namespace content
