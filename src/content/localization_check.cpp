#include "content/localization_check.hpp"

#include "content/content_error.hpp"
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
  const std::optional<std::string> text = store.LoadText(path);
  const std::vector<LocalizationTableProblem> problems = CheckLocalizationTable(*text);
  if (!problems.empty()) {
    throw ContentError(file->string() + ":" + std::to_string(problems.front().line) + ": " +
                       problems.front().what);
  }
}

}  // namespace content
