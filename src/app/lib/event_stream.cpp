#include "app/lib/event_stream.hpp"

#include "app/lib/json_line.hpp"
#include "engine/time.hpp"
#include "game/levels/level_controller.hpp"

namespace app {

using Game::LevelController;

void EventStream::Awake() {
  LevelController* levels = LevelController::Instance();
  levels->LevelCreated.Add<&EventStream::OnLevelCreated>(this);
  levels->LevelStarted.Add<&EventStream::OnLevelStarted>(this);
  levels->LevelFinished.Add<&EventStream::OnLevelFinished>(this);
}

void EventStream::OnDestroy() {
  LevelController* levels = LevelController::Instance();
  levels->LevelCreated.Remove<&EventStream::OnLevelCreated>(this);
  levels->LevelStarted.Remove<&EventStream::OnLevelStarted>(this);
  levels->LevelFinished.Remove<&EventStream::OnLevelFinished>(this);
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

void EventStream::WriteLevel(const char* event, const Game::LevelData& data) {
  JsonLine line;
  line.Add("frame", engine::Time::FrameCount())
      .Add("event", event)
      .Add("LevelNumber", data.LevelNumber())
      .Add("Time", data.Time())
      .Add("OutlawChance", data.OutlawChance())
      .Add("OutlawMaxBoxInterval", data.OutlawMaxBoxInterval())
      .Add("OutlawTypesCount", data.OutlawTypesCount())
      .Add("Speed", data.Speed())
      .AddRaw(
          "BoxDistance",
          JsonLine().Add("Min", data.BoxDistance().Min).Add("Max", data.BoxDistance().Max).Text())
      .Add("OutlawItems", data.OutlawItems())
      .Add("PermittedItems", data.PermittedItems());
  _out << line.Text() << '\n';
  _out.flush();
}

}  // namespace app
