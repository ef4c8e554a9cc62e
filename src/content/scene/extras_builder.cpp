#include "content/scene/extras_builder.hpp"

#include <string>

#include "content/scene/ui_elements.hpp"
#include "content/textures/procedural_textures.hpp"
#include "engine/game_object.hpp"
#include "game/extras/answer_haptics.hpp"
#include "game/extras/expert_board_look.hpp"
#include "game/extras/feedback_sounds.hpp"
#include "game/extras/last_seconds_view.hpp"
#include "game/extras/level_countdown.hpp"
#include "game/extras/level_records.hpp"
#include "game/extras/results_stats_view.hpp"
#include "game/extras/start_records_view.hpp"
#include "game/extras/swipe_hand_hint.hpp"
#include "game/ui/hint_panel.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"

namespace content {
namespace {

using uikit::HorizontalAlign;
using uikit::VerticalAlign;

const glm::vec4 kText(1.0f, 0.97f, 0.92f, 1.0f);
const glm::vec4 kGold(1.0f, 0.84f, 0.30f, 1.0f);
const glm::vec4 kSoft(0.80f, 0.80f, 0.86f, 1.0f);
const glm::vec4 kPanel(0.11f, 0.10f, 0.13f, 0.86f);

// A label filling parent that takes no presses: nothing here may stand in a swipe's way.
uikit::Label& Text(engine::Engine& e, engine::GameObject& parent, float size,
                   const glm::vec4& color) {
  auto& object = Stretched(e, "Text", parent);
  auto* label = object.AddComponent<uikit::Label>();
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

void BuildExpertBoardLook(engine::Engine& e, Game::HintPanel& panel) {
  e.CreateGameObject("ExpertBoardLook").AddComponent<Game::ExpertBoardLook>()->panel = &panel;
}

void BuildFeedback(engine::Engine& e) {
  // The countdown first: the sounds and the level bar listen to it.
  e.CreateGameObject("LevelCountdown").AddComponent<Game::LevelCountdown>();
  e.CreateGameObject("FeedbackSounds").AddComponent<Game::FeedbackSounds>();
  e.CreateGameObject("AnswerHaptics").AddComponent<Game::AnswerHaptics>();
  e.CreateGameObject("LevelRecords").AddComponent<Game::LevelRecords>();
}

void BuildLastSeconds(engine::Engine& e, engine::GameObject& bar, engine::GameObject& track,
                      uikit::Picture& fill) {
  auto& number = Element(e, "SecondsLeft", track, {0.5f, 0.5f}, {0.5f, 0.5f}, {160.0f, 110.0f});
  uikit::Label& label = Text(e, number, 84.0f, kText);
  // Laid out once now, so showing the seconds later needs no new room.
  label.SetText("5");
  auto* view = bar.AddComponent<Game::LastSecondsView>();
  view->bar = &track;
  view->fill = &fill;
  view->number = &label;
}

engine::GameObject& BuildStartRecords(engine::Engine& e, engine::GameObject& menu, bool helpShown) {
  // The help line spans 540 to 670 above the menu's bottom; a gap of 10 above it.
  const float height = helpShown ? 680.0f : 525.0f;
  auto& records = Element(e, "Records", menu, {0.5f, 0.0f}, {0.5f, 0.0f}, {1000.0f, 80.0f},
                          {0.0f, kStartMenuBottom + height});
  uikit::Picture& band = Fill(records, kPanel);
  uikit::Label& label = Text(e, records, 40.0f, kSoft);
  auto* view = records.AddComponent<Game::StartRecordsView>();
  view->recordsText = &label;
  view->band = &band;
  return records;
}

void BuildResultsStats(engine::Engine& e, engine::GameObject& box) {
  // Taller by the two lines below the money and the two above it; what the panel holds
  // keeps its place towards the edge it is anchored to.
  auto* rect = box.GetComponent<uikit::RectTransform>();
  rect->SetSizeDelta(rect->OffsetMax() - rect->OffsetMin() + glm::vec2(0.0f, 300.0f));
  auto& stats = Stretched(e, "Stats", box);
  auto& accuracy =
      Element(e, "Accuracy", stats, {0.5f, 0.5f}, {0.5f, 0.5f}, {820.0f, 70.0f}, {0.0f, -62.0f});
  auto& run =
      Element(e, "Run", stats, {0.5f, 0.5f}, {0.5f, 0.5f}, {820.0f, 70.0f}, {0.0f, -132.0f});
  auto& record =
      Element(e, "Record", stats, {0.5f, 0.5f}, {0.5f, 0.5f}, {820.0f, 80.0f}, {0.0f, 295.0f});
  auto& best =
      Element(e, "Best", stats, {0.5f, 0.5f}, {0.5f, 0.5f}, {860.0f, 70.0f}, {0.0f, 220.0f});
  auto* view = stats.AddComponent<Game::ResultsStatsView>();
  view->accuracyText = &Text(e, accuracy, 52.0f, kText);
  view->runText = &Text(e, run, 52.0f, kText);
  view->recordText = &Text(e, record, 56.0f, kGold);
  view->bestText = &Text(e, best, 40.0f, kSoft);
}

void BuildSwipeHand(engine::Engine& e, engine::GameObject& canvas) {
  auto& root = Stretched(e, "SwipeHand", canvas);
  // Over the lower half of the scanner's screen, the caption on a band below it.
  auto& hand =
      Element(e, "Hand", root, {0.5f, 0.0f}, {0.5f, 0.5f}, {250.0f, 250.0f}, {0.0f, 700.0f});
  auto* picture = hand.AddComponent<uikit::Picture>();
  picture->SetTexture(ProceduralTextures::Hand());
  picture->SetRaycastTarget(false);
  // Chevrons on the side the swipe goes to.
  auto& chevrons =
      Element(e, "Chevrons", root, {0.5f, 0.0f}, {0.5f, 0.5f}, {240.0f, 120.0f}, {0.0f, 880.0f});
  uikit::Label& chevronText = Text(e, chevrons, 110.0f, kGold);
  auto& band =
      Element(e, "Caption", root, {0.5f, 0.0f}, {0.5f, 0.5f}, {1000.0f, 100.0f}, {0.0f, 520.0f});
  auto* back = band.AddComponent<uikit::Picture>();
  back->SetColor(kPanel);
  back->SetRaycastTarget(false);
  auto* hint = root.AddComponent<Game::SwipeHandHint>();
  hint->root = &root;
  hint->hand = picture;
  hint->caption = &Text(e, band, 46.0f, kGold);
  hint->chevrons = &chevronText;
}

}  // namespace content
