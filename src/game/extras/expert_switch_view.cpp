#include "game/extras/expert_switch_view.hpp"

#include "game/extras/expert_mode.hpp"
#include "game/extras/start_records_view.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/settings/sound_controller.hpp"

namespace Game {
namespace {

const glm::vec4 kOn(0.20f, 0.68f, 0.34f, 1.0f);
const glm::vec4 kOff(0.36f, 0.36f, 0.42f, 1.0f);

}  // namespace

void ExpertSwitchView::Toggle() {
  ExpertMode::Toggle();
  // Clicks like the other switches of the screen.
  SoundController::Instance()->PlaySound(SoundsList::Button, 0.7f);
  Refresh();
  // The start menu behind the panel shows the records of the mode now chosen.
  if (StartRecordsView* records = engine::FindObjectOfType<StartRecordsView>()) {
    records->Refresh();
  }
}

void ExpertSwitchView::Refresh() {
  const bool on = ExpertMode::IsOn();
  if (uikit::Label* label = state.Get()) {
    label->SetText(LocalText::Instance()->GetTextByKey(on ? "settings_on" : "settings_off"));
  }
  if (uikit::Picture* picture = face.Get()) {
    picture->SetColor(on ? kOn : kOff);
  }
}

}  // namespace Game
