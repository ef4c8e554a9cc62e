/*
 * Fills the start menu's record line from the stored records of normal or expert play, and
 * switches the band behind it and its place in the column by the same flag, so the three agree.
 */
#include "game/extras/start_records_view.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "game/extras/expert_mode.hpp"
#include "game/extras/level_records.hpp"
#include "game/extras/text_format.hpp"
#include "game/ui/ui_text.hpp"

namespace Game {

void StartRecordsView::Refresh() {
  uikit::Label* label = recordsText.Get();
  if (label == nullptr) {
    return;
  }
  const bool expert = ExpertMode::IsOn();
  const StoredRecords records = LevelRecords::Stored(expert);
  // Expert play shows the line even before it has a record.
  const bool shown = records.any || expert;
  if (uikit::Picture* behind = band.Get()) {
    behind->SetEnabled(shown);
  }
  if (StartMenuLayout* column = layout.Get()) {
    column->SetShown(layoutPiece, shown);
  }
  if (!shown) {
    label->SetText("");
    return;
  }
  label->SetText(
      FormatText(UiText(expert ? "start_records_expert" : "start_records"),
                 {std::to_string(records.bestLevelMoney), std::to_string(records.longestRun)}));
}

}  // namespace Game
