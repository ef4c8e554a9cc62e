#include "app/lib/headless_run.hpp"

#include <optional>
#include <random>

#include "app/lib/asset_paths.hpp"
#include "app/lib/event_stream.hpp"
#include "app/lib/input_script.hpp"
#include "app/lib/start_driver.hpp"
#include "content/config/configuration.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "platform/headless/headless_backend.hpp"

namespace app {

int RunHeadless(const Options& options, std::ostream& out) {
  std::optional<InputScript> script;
  if (!options.script.empty()) {
    script = InputScript::Load(options.script);
  }
  const AssetPaths paths(options.assetsDir);
  content::Configuration configuration = content::LoadConfiguration(paths.Config());

  engine::EngineOptions engineOptions;
  engineOptions.store = std::make_unique<engine::FileSettingsStore>(
      options.dataDir.empty() ? engine::FileSettingsStore::DefaultFolder() : options.dataDir);
  engineOptions.resourcesRoot = paths.Resources();
  engineOptions.seed = options.seed ? *options.seed : std::random_device{}();
  engine::Engine engine(std::move(engineOptions));
  engine.GetInput().SetScreenSize(options.screenWidth, options.screenHeight);

  engine::Ref<EventStream> stream;
  engine::Ref<StartDriver> start;
  content::RegisterGameScene(engine, std::move(configuration), [&](engine::Engine& e) {
    auto& tools = e.CreateGameObject("HeadlessTools");
    stream = tools.AddComponent<EventStream>(&out);
    start = tools.AddComponent<StartDriver>();
  });
  engine.LoadScene(content::kGameSceneName);

  headless::HeadlessBackend backend(engine);
  for (int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    const int64_t next = backend.NextFrame();
    const bool pressStart = script ? script->Apply(next, backend.Input()) : next == 2;
    if (pressStart && start) {
      start->Press();
    }
    backend.RunFrame();
    if (options.frames == 0 && stream && stream->LevelsFinished() > 0) {
      break;
    }
  }
  return 0;
}

}  // namespace app
