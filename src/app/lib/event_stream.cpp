#include "app/lib/event_stream.hpp"

#include "app/lib/json_line.hpp"
#include "engine/time.hpp"
#include "game/match/match_manager.hpp"

namespace app {

using Game::MatchManager;

void EventStream::Awake() {
  MatchManager* hub = MatchManager::Instance();
  hub->LevelCreated.Add<&EventStream::OnLevelCreated>(this);
  hub->LevelStarted.Add<&EventStream::OnLevelStarted>(this);
  hub->LevelFinished.Add<&EventStream::OnLevelFinished>(this);
  hub->PrepareXRay.Add<&EventStream::OnPrepareXRay>(this);
  hub->AwaitPlayerDecision.Add<&EventStream::OnAwaitPlayerDecision>(this);
  hub->PlayerDecision.Add<&EventStream::OnPlayerDecision>(this);
  hub->PlayerAnswerResult.Add<&EventStream::OnPlayerAnswerResult>(this);
  hub->SceneRestarted.Add<&EventStream::OnSceneRestarted>(this);
}

void EventStream::OnDestroy() {
  MatchManager* hub = MatchManager::Instance();
  hub->LevelCreated.Remove<&EventStream::OnLevelCreated>(this);
  hub->LevelStarted.Remove<&EventStream::OnLevelStarted>(this);
  hub->LevelFinished.Remove<&EventStream::OnLevelFinished>(this);
  hub->PrepareXRay.Remove<&EventStream::OnPrepareXRay>(this);
  hub->AwaitPlayerDecision.Remove<&EventStream::OnAwaitPlayerDecision>(this);
  hub->PlayerDecision.Remove<&EventStream::OnPlayerDecision>(this);
  hub->PlayerAnswerResult.Remove<&EventStream::OnPlayerAnswerResult>(this);
  hub->SceneRestarted.Remove<&EventStream::OnSceneRestarted>(this);
}

void EventStream::Write(const std::string& line) {
  if (_out != nullptr) {
    *_out << line << '\n';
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
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", "PlayerDecision")
            .Add("allow", allow)
            .Text());
}

void EventStream::OnPlayerAnswerResult(bool isSuccess, int32_t points) {
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", "PlayerAnswerResult")
            .Add("isSuccess", isSuccess)
            .Add("points", points)
            .Text());
}

void EventStream::OnSceneRestarted() {
  Write(JsonLine().Add("frame", engine::Time::FrameCount()).Add("event", "SceneRestarted").Text());
}

void EventStream::WriteLevel(const char* event, const Game::LevelData& data) {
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
  Write(JsonLine()
            .Add("frame", engine::Time::FrameCount())
            .Add("event", event)
            .Add("SettingsIndex", data.SettingsIndex())
            .Add("BoxType", data.BoxType() == Game::LevelItemType::Outlaw ? "Outlaw" : "Permitted")
            .Add("Items", static_cast<int32_t>(data.Items().size()))
            .Text());
}

}  // namespace app
