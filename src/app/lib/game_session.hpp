#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/lib/autoplay_player.hpp"
#include "app/lib/data_folder.hpp"
#include "app/lib/event_stream.hpp"
#include "app/lib/input_script.hpp"
#include "app/lib/options.hpp"
#include "app/lib/platform_plugins.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"

namespace app {

// One run of the game, whatever backend shows it: the engine with the stored progress, the game
// scene, and what drives it from outside (input script, autoplay, event stream).
class GameSession {
 public:
  // Throws content::ContentError for a bad asset and ScriptError for a bad script. Without a
  // store, progress lives in the data folder's file, which the session holds for itself
  // (DataFolderError when there is none or another process holds it), and the platform's plugins
  // are installed. With one, the session uses the plugins given, or none (the in-memory
  // fallbacks: balancing runs).
  GameSession(const Options& options, std::ostream& out,
              std::unique_ptr<engine::SettingsStore> store = nullptr,
              std::unique_ptr<PlatformPlugins> plugins = nullptr);

  engine::Engine& GetEngine() { return *_engine; }
  // The data folder the session holds; empty on a store of its own.
  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  const AutoplayPlayer::Tally& Tally() const { return _tally; }
  // Before each step: the frame's scripted or played input, and presses of the start control.
  void BeforeFrame();
  // After each step: whether the run has done what it was asked (levels played, or the first
  // level finished when no frame count was given).
  bool Done() const;

 private:
  const Options& _options;
  std::optional<InputScript> _script;
  std::filesystem::path _dataFolder;
  std::unique_ptr<DataFolderLock> _lock;
  // Before the engine, so the game's plugins outlive every scene.
  std::unique_ptr<PlatformPlugins> _plugins;
  std::unique_ptr<engine::Engine> _engine;
  AutoplayPlayer::Tally _tally;
  engine::Ref<EventStream> _stream;
  engine::Ref<AutoplayPlayer> _player;
  bool _startPending = false;
};

}  // namespace app
