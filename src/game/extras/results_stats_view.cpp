/*
 * Fills the results labels each time the component is enabled, from the level's tally and from the
 * stored records of the mode that level was played in. The values are read once, so the level's
 * end must be handled before the enabling for the record line and the best values to include it.
 */
#include "game/extras/results_stats_view.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "game/extras/level_records.hpp"
#include "game/extras/text_format.hpp"
#include "game/ui/ui_text.hpp"

namespace Game {

void ResultsStatsView::OnEnable() {
  const LevelRecords* records = LevelRecords::FindInstance();
  if (records == nullptr) {
    return;
  }
  if (uikit::Label* label = accuracyText.Get()) {
    // Empty when nothing was decided; a dash then stands in place of a misleading 0%.
    const auto percent = records->AccuracyPercent();
    label->SetText(
        FormatText(UiText("results_accuracy"),
                   {percent ? std::to_string(*percent) + "%" : "-",
                    std::to_string(records->Right()), std::to_string(records->Decided())}));
  }
  if (uikit::Label* label = runText.Get()) {
    label->SetText(FormatText(UiText("results_run"), {std::to_string(records->LongestRun())}));
  }
  if (uikit::Label* label = recordText.Get()) {
    const bool record = records->NewBestMoney() || records->NewLongestRun();
    label->SetText(record ? UiText("results_record") : std::string());
  }
  if (uikit::Label* label = bestText.Get()) {
    const StoredRecords best = LevelRecords::Stored(records->Expert());
    label->SetText(
        FormatText(UiText(records->Expert() ? "start_records_expert" : "start_records"),
                   {std::to_string(best.bestLevelMoney), std::to_string(best.longestRun)}));
  }
}

}  // namespace Game
