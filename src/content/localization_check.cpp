/*
 * Checks the localization tables of a resources folder and gathers errors, warnings and repeated
 * keys in one report. The English table is read first, because its keys, together with those the
 * code looks up, are what every table is then measured against; without it the check ends early.
 * ReadTable handles one file and yields its keys only if the text could be read and stayed within
 * bounds. CheckKeptLocalizationTables puts a store in front, which repeats the check only when the
 * files' stamps differ.
 */
#include "content/localization_check.hpp"

#include <algorithm>

#include "content/kept_read.hpp"
#include "engine/file_text.hpp"
#include "engine/held_files.hpp"
#include "engine/quoted_text.hpp"
#include "engine/resources.hpp"
#include "game/services/localization/code_text_keys.hpp"
#include "game/services/localization/csv_reader.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/localization/localization_table_check.hpp"

namespace content {
namespace {

namespace fs = std::filesystem;

struct Table {
  fs::path file;
  std::vector<std::string> keys;
};

// Reads one table as the game does and reports its lines; nothing when it cannot be read.
std::optional<Table> ReadTable(const fs::path& file, bool english, TablesReport& report) {
  engine::FileText read = engine::HeldFiles::Read(file);
  // The same failure weighs differently: an error for the English table, a warning for another,
  // for which English can stand in.
  if (!read.ok) {
    (english ? report.errors : report.warnings)
        .push_back(file.string() + ": " + read.error +
                   (english ? "" : "; English is used instead when it is chosen"));
    return std::nullopt;
  }
  bool bounded = true;
  for (const LocalizationTableProblem& problem : CheckLocalizationTable(read.text)) {
    const std::string place = file.string() + ":" + std::to_string(problem.line) + ": ";
    if (problem.beyondBound) {
      report.errors.push_back(place + problem.what);
      // The loop goes on so that the remaining problems are listed too, but the table is not
      // parsed afterwards and takes no part in the key comparison.
      bounded = false;
    } else {
      report.warnings.push_back(place + problem.what + "; the line is read as it stands");
    }
  }
  if (!bounded) {
    return std::nullopt;
  }
  const LocalText::ParsedTable parsed = LocalText::ParseTable(CSVReader::SplitCsvGrid(read.text));
  for (const auto& [line, key] : parsed.repeated) {
    report.repeated.push_back(file.string() + ":" + std::to_string(line) + ": Key " + key +
                              " already exist");
  }
  Table table{file, {}};
  for (const auto& [key, text] : parsed.library.Entries()) {
    table.keys.push_back(key);
  }
  return table;
}

bool Has(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

TablesReport CheckLocalizationTables(const fs::path& resourcesFolder) {
  TablesReport report;
  const engine::ResourceStore store(resourcesFolder);
  const std::string path = LocalText::LocalizationPath + LocalText::DefaultLocalizationName;
  const std::optional<fs::path> englishFile = store.FindFile(path);
  if (!englishFile) {
    report.errors.push_back((resourcesFolder / path).string() +
                            ".csv: the English localization table is missing");
    return report;
  }
  const std::optional<Table> english = ReadTable(*englishFile, true, report);
  if (!english) {
    return report;
  }
  // The English table is compared as well, since it can lack a key that only the code asks for.
  std::vector<Table> tables{*english};
  std::vector<fs::path> others;
  std::error_code ec;
  for (const fs::path& entry : engine::HeldFiles::List(englishFile->parent_path(), ec)) {
    // Leaves out the English file, which would otherwise be read and reported a second time.
    if (entry.extension() == ".csv" && entry != *englishFile) {
      others.push_back(entry);
    }
  }
  // Sorted so that the order of the report does not hang on the order in which the folder is
  // listed.
  std::sort(others.begin(), others.end());
  for (const fs::path& file : others) {
    if (std::optional<Table> table = ReadTable(file, false, report)) {
      tables.push_back(std::move(*table));
    }
  }
  // Every key of the English table and every key the code looks up itself.
  std::vector<std::string> wanted = english->keys;
  for (std::string_view key : kCodeTextKeys) {
    // A key found in both sources is wanted once; twice, it would be listed and counted double as
    // lacking.
    if (!Has(wanted, key)) {
      wanted.emplace_back(key);
    }
  }
  for (const Table& table : tables) {
    std::string lacking;
    size_t count = 0;
    for (const std::string& key : wanted) {
      if (!Has(table.keys, key)) {
        // The first key gets no comma before it, and count ends as the number of lacking keys, so
        // each table gets at most one such warning.
        lacking += (count++ == 0 ? "" : ", ") + engine::Quoted(key);
      }
    }
    if (count > 0) {
      report.warnings.push_back(table.file.string() + ": lacks " + std::to_string(count) +
                                (count == 1 ? " key: " : " keys: ") + lacking +
                                " (shown as \"[ERROR KEY ...]\")");
    }
  }
  return report;
}

// Returns a copy of the kept report. With no English table nothing is kept, and the full check
// runs on every call to report the error.
TablesReport CheckKeptLocalizationTables(const fs::path& resourcesFolder) {
  const engine::ResourceStore store(resourcesFolder);
  const std::optional<fs::path> englishFile =
      store.FindFile(LocalText::LocalizationPath + LocalText::DefaultLocalizationName);
  if (!englishFile) {
    return CheckLocalizationTables(resourcesFolder);
  }
  // The tables the check reads: the English one and every other beside it.
  std::vector<fs::path> files{*englishFile};
  std::error_code ec;
  for (const fs::path& entry : engine::HeldFiles::List(englishFile->parent_path(), ec)) {
    // Must pick the same files as the check itself: a table left out here could change without the
    // kept report being renewed. A table added or removed changes the number of stamps, which also
    // leads to a new check.
    if (entry.extension() == ".csv" && entry != *englishFile) {
      files.push_back(entry);
    }
  }
  // Stamps are compared position by position, so the files need a fixed order; the English one
  // stays in front.
  std::sort(files.begin() + 1, files.end());
  return *ReadKept<TablesReport>("tables " + resourcesFolder.string(), files,
                                 [&] { return CheckLocalizationTables(resourcesFolder); });
}

}  // namespace content
