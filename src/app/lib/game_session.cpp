#include "app/lib/game_session.hpp"

#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/lib/ad_video_overlay.hpp"
#include "app/lib/asset_paths.hpp"
#include "app/lib/data_folder.hpp"
#include "app/lib/ui_controls.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/log.hpp"
#include "game/levels/save_manager.hpp"

namespace app {

namespace {

// What the assets hold that the game plays with, said once a process: a balancing report plays
// the same assets in thousands of sessions.
void WarnOnce(const std::vector<std::string>& warnings) {
  static std::mutex mutex;
  static std::set<std::string> said;
  const std::lock_guard<std::mutex> lock(mutex);
  for (const std::string& warning : warnings) {
    if (said.insert(warning).second) {
      engine::Log::Warning(warning);
    }
  }
}

}  // namespace

GameSession::GameSession(const Options& options, std::ostream& out,
                         std::unique_ptr<engine::SettingsStore> store,
                         std::unique_ptr<PlatformPlugins> plugins)
    : _options(options), _plugins(std::move(plugins)) {
  if (!options.script.empty()) {
    _script = InputScript::Load(options.script);
  }
  const AssetPaths paths(options.assetsDir);

  engine::EngineOptions engineOptions;
  if (store) {
    // A session on a store of its own (the page's, a balancing run's) writes no file; without
    // plugins of its own, the fallbacks keep everything in memory.
    engineOptions.store = std::move(store);
  } else {
    _dataFolder = ChooseDataFolder(options.dataDir);
    // Held before anything in the folder is read or written, and for the whole session.
    _lock = std::make_unique<DataFolderLock>(_dataFolder);
    _plugins = PlatformPlugins::Install(_dataFolder);
    engineOptions.store =
        std::make_unique<engine::FileSettingsStore>(_dataFolder, Game::SaveManager::StoredKinds());
  }
  engineOptions.resourcesRoot = paths.Resources();
  engineOptions.seed = options.seed ? *options.seed : std::random_device{}();
  engineOptions.systemLanguage =
      options.language ? *options.language : engine::LanguageFromEnvironment();
  _engine = std::make_unique<engine::Engine>(std::move(engineOptions));
  _engine->GetInput().SetScreenSize(options.screenWidth, options.screenHeight);
  content::GameContent gameContent = content::LoadGameContent(*_engine, paths.Root());
  WarnOnce(gameContent.warnings);

  std::ostream* stream = options.quiet ? nullptr : &out;
  content::RegisterGameScene(
      *_engine, std::move(gameContent), [this, stream, &out](engine::Engine& e) {
        auto& tools = e.CreateGameObject("SessionTools");
        _stream = tools.AddComponent<EventStream>(stream);
        if (_plugins) {
          tools.AddComponent<AdVideoOverlay>(_plugins->AdNetwork());
        }
        if (_options.autoplay) {
          _player = tools.AddComponent<AutoplayPlayer>(_options, _tally, out);
        }
      });
  _engine->LoadScene(content::kGameSceneName);
}

void GameSession::BeforeFrame() {
  const int64_t next = _engine->GetTime().frameCount + 1;
  engine::InputState& input = _engine->GetInput();
  if (_player) {
    _player->WriteInput(next, input);
    return;
  }
  // Enter presses the start control, on the frame after the key went down: read before this
  // frame's first write, which drops the last frame's keys.
  if (input.KeyDown(engine::KeyCode::Return) && StartControl()) {
    _startPending = true;
  }
  if (_script && _script->Apply(next, input)) {
    _startPending = true;
  }
  // A start line presses the start control where it is on screen, once it takes presses.
  if (_startPending) {
    if (const auto point = StartControl()) {
      input.PressPointer(*point);
      input.ReleasePointer(*point);
      _startPending = false;
    }
  }
}

bool GameSession::Done() const {
  if (_options.autoplay) {
    // Without a level count, one level, unless a frame count bounds the run.
    const int32_t goal = _options.levels > 0 ? _options.levels : (_options.frames == 0 ? 1 : 0);
    return goal > 0 && _tally.levelsPlayed >= goal;
  }
  return _options.frames == 0 && _stream && _stream->LevelsFinished() > 0;
}

}  // namespace app
