#pragma once

#include "engine/engine.hpp"

namespace Game {
class HintPanel;
}  // namespace Game

namespace uikit {
class Picture;
}  // namespace uikit

namespace content {

// What the game adds to its design's interface, each piece hung on the part it belongs to.

// The controllers of the level's feedback: the countdown of the last seconds, the event sounds,
// the answer haptics and the records.
void BuildFeedback(engine::Engine& e);
// The last seconds on the level bar: the number over the time bar (track) and its pulse.
void BuildLastSeconds(engine::Engine& e, engine::GameObject& bar, engine::GameObject& track,
                      uikit::Picture& fill);
// The records line of the start menu: where the first level's help line would be, or above it
// while that line shows (expert play can be on before the first level is played).
engine::GameObject& BuildStartRecords(engine::Engine& e, engine::GameObject& menu, bool helpShown);
// Accuracy, longest run, the records and the new-record line of the results window; the panel
// (box) grows to hold them.
void BuildResultsStats(engine::Engine& e, engine::GameObject& box);
// The hand over the scanner that shows the first swipe.
void BuildSwipeHand(engine::Engine& e, engine::GameObject& canvas);
// The board's pictures in the look expert play gives outlawed items, while it is on.
void BuildExpertBoardLook(engine::Engine& e, Game::HintPanel& panel);

}  // namespace content
