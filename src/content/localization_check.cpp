#include "content/localization_check.hpp"

#include "content/content_error.hpp"
#include "engine/file_text.hpp"
#include "engine/resources.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/localization/localization_table_check.hpp"

namespace content {

void CheckDefaultLocalization(const std::filesystem::path& resourcesFolder) {
  const engine::ResourceStore store(resourcesFolder);
  const std::string path = LocalText::LocalizationPath + LocalText::DefaultLocalizationName;
  const std::optional<std::filesystem::path> file = store.FindFile(path);
  if (!file) {
    throw ContentError((resourcesFolder / path).string() +
                       ".csv: the English localization table is missing");
  }
  // The file that was found may still be no table at all (a FIFO, a folder, a device, too
  // large, out of reach): that stops the start as a broken table does.
  const engine::FileText read = engine::ReadFileText(*file);
  if (!read.ok) {
    throw ContentError(file->string() + ": " + read.error);
  }
  const std::vector<LocalizationTableProblem> problems = CheckLocalizationTable(read.text);
  if (!problems.empty()) {
    throw ContentError(file->string() + ":" + std::to_string(problems.front().line) + ": " +
                       problems.front().what);
  }
}

}  // namespace content
