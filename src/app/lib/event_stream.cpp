/*
 * Turns the match hub's events into JSON lines. Awake ties each hub event to a handler, the
 * handlers build a line stamped with the frame count, and Write sends it out. Level and case
 * events share WriteLevel and WriteCase, which differ only in the event name they are given. With
 * no stream set nothing is written, but finished levels are still counted.
 */
#include "app/lib/event_stream.hpp"

#include "app/lib/json_line.hpp"
#include "engine/time.hpp"
#include "game/match/match_manager.hpp"

namespace app {

using Game::MatchManager;

void EventStream::Awake() {
  // The hub is used without a null check, so MatchManager must exist before this component wakes.
  MatchManager* hub = MatchManager::Instance();
  _subscriptions.Add<&EventStream::OnLevelCreated>(hub->LevelCreated, this);
  _subscriptions.Add<&EventStream::OnLevelStarted>(hub->LevelStarted, this);
  _subscriptions.Add<&EventStream::OnLevelFinished>(hub->LevelFinished, this);
  _subscriptions.Add<&EventStream::OnPrepareXRay>(hub->PrepareXRay, this);
  _subscriptions.Add<&EventStream::OnAwaitPlayerDecision>(hub->AwaitPlayerDecision, this);
  _subscriptions.Add<&EventStream::OnPlayerDecision>(hub->PlayerDecision, this);
  _subscriptions.Add<&EventStream::OnPlayerAnswerResult>(hub->PlayerAnswerResult, this);
  _subscriptions.Add<&EventStream::OnSceneRestarted>(hub->SceneRestarted, this);
}

void EventStream::Write(const std::string& line) {
  if (_out != nullptr) {
    *_out << line << '\n';
    // Flushed line by line, so a program reading the stream sees each event at once and a run that
    // is cut short keeps the lines already written.
    _out->flush();
  }
}

void EventStream::OnLevelCreated(const Game::LevelDataPtr& data) {
  WriteLevel("LevelCreated", *data);
}
void EventStream::OnLevelStarted(const Game::LevelDataPtr& data) {
  WriteLevel("LevelStarted", *data);
}
void EventStream::OnLevelFinished(const Game::LevelDataPtr& data) {
  // Counted before any check of the stream, because GameSession::Done ends a run without autoplay
  // or a frame count on this number, quiet or not.
  ++_levelsFinished;
  WriteLevel("LevelFinished", *data);
}
void EventStream::OnPrepareXRay(Game::CaseData& data) {
  WriteCase("PrepareXRay", data);
}
void EventStream::OnAwaitPlayerDecision(Game::CaseData& data) {
  WriteCase("AwaitPlayerDecision", data);
}

void EventStream::OnPlayerDecision(bool allow) {
  if (_out == nullptr) {
    return;
  }
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", "PlayerDecision")
            .Add("allow", allow)
            .Text());
}

// Carries the result only, not the case it belongs to; a reader has to match it with the other
// lines by their order and frame.
void EventStream::OnPlayerAnswerResult(bool isSuccess, int32_t points) {
  if (_out == nullptr) {
    return;
  }
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", "PlayerAnswerResult")
            .Add("isSuccess", isSuccess)
            .Add("points", points)
            .Text());
}

void EventStream::OnSceneRestarted() {
  if (_out == nullptr) {
    return;
  }
  Write(JsonLine().Add("frame", engine::Time::FrameCount()).Add("event", "SceneRestarted").Text());
}

// Takes the level by reference, so the handlers dereference their LevelDataPtr first and the hub
// must not send an empty one.
void EventStream::WriteLevel(const char* event, const Game::LevelData& data) {
  if (_out == nullptr) {
    return;
  }
  // BoxDistance is built as a JSON object of its own and put in with AddRaw, so that Min and Max
  // nest under one key.
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", event)
            .Add("LevelNumber", data.LevelNumber())
            .Add("Time", data.Time())
            .Add("OutlawChance", data.OutlawChance())
            .Add("OutlawMaxBoxInterval", data.OutlawMaxBoxInterval())
            .Add("OutlawTypesCount", data.OutlawTypesCount())
            .Add("Speed", data.Speed())
            .AddRaw("BoxDistance", JsonLine()
                                       .Add("Min", data.BoxDistance().Min)
                                       .Add("Max", data.BoxDistance().Max)
                                       .Text())
            .Add("OutlawItems", data.OutlawItems())
            .Add("PermittedItems", data.PermittedItems())
            .Text());
}

void EventStream::WriteCase(const char* event, const Game::CaseData& data) {
  // Quiet, nothing reads the lines: none is built, so a quiet run allocates nothing per case.
  if (_out == nullptr) {
    return;
  }
  // Items is the number of items in the case, not a list of them, and a BoxType other than Outlaw
  // is written as Permitted.
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", event)
            .Add("SettingsIndex", data.SettingsIndex())
            .Add("BoxType", data.BoxType() == Game::LevelItemType::Outlaw ? "Outlaw" : "Permitted")
            .Add("Items", static_cast<int32_t>(data.Items().size()))
            .Text());
}

}  // namespace app
