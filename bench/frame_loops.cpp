/*
 * Steps the engine by hand at a fixed 1/60 s a frame, so that benchmarks measure the same kind of
 * work whatever the machine's speed. Constructors do the costly first part (loading, first frames,
 * a warm-up level), and the frame and play methods then run what is measured. In whole levels, a
 * Player hears the match manager's events during a step and answers through the input before a
 * later one. A level's end is followed by a tap on the results window, which brings the fresh
 * scene that the next level needs.
 */
#include "frame_loops.hpp"

#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "alloc_counter.hpp"
#include "app/lib/ui_controls.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/event.hpp"
#include "engine/time.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"
#include "platform/gl/font_atlas.hpp"
#include "tween/tweens.hpp"

namespace bench {
namespace {

constexpr float kFrame = 1.0f / 60;
// 36,000 frames, ten minutes of game time: the bound that stops PlayLevel if LevelFinished is
// never raised.
constexpr int kMaxLevelFrames = 60 * 60 * 10;

class Spinner : public engine::Component {
 public:
  using Component::Component;

 protected:
  void Update() override { GetTransform().Rotate({0, 1, 0}); }
};

engine::EngineOptions Seeded() {
  engine::EngineOptions options;
  options.seed = 1;
  return options;
}

// Answers every case that waits in the scanner, rightly, with an arrow key a few frames later,
// and counts what the level did.
struct Player {
  engine::Subscriptions subscriptions;
  bool finished = false;
  int waiting = -1;  // frames until the answer; -1: no case waits
  bool accept = false;
  int decided = 0;

  // The delegates capture this Player's address, so it must not be copied or moved once attached.
  // Attach before ContinueGame, or events raised at the level's start are missed.
  void Attach(Game::MatchManager& hub) {
    subscriptions.Add(hub.AwaitPlayerDecision,
                      engine::Delegate<Game::CaseData&>::FromCallable([this](Game::CaseData& c) {
                        // Counted down once per WriteInput: a case announced during frame 10 gets
                        // its key just before the step of frame 16.
                        waiting = 6;
                        accept = !Game::ScoreController::IsContainsOutlaw(c);
                      }));
    subscriptions.Add(hub.PlayerDecision,
                      engine::Delegate<bool>::FromCallable([this](bool) { ++decided; }));
    subscriptions.Add(hub.LevelFinished,
                      engine::Delegate<const Game::LevelDataPtr&>::FromCallable(
                          [this](const Game::LevelDataPtr&) { finished = true; }));
  }

  void WriteInput(engine::InputState& input) {
    // Released before a new press is considered, so an answer's key is down for one step only and
    // cannot answer the next case as well.
    input.ReleaseKey(engine::KeyCode::LeftArrow);
    input.ReleaseKey(engine::KeyCode::RightArrow);
    if (waiting > 0 && --waiting == 0) {
      input.PressKey(accept ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
      waiting = -1;
    }
  }

  // Plays until the level clock runs out; returns the frames played before that frame, and in
  // allocsBeforeEnd the allocation count when that frame began.
  int PlayLevel(engine::Engine& engine, uint64_t& allocsBeforeEnd) {
    finished = false;
    int frames = 0;
    while (frames < kMaxLevelFrames) {
      WriteInput(engine.GetInput());
      // Read anew before each step, so when the loop breaks it holds the count from just before
      // the ending frame.
      allocsBeforeEnd = AllocationCount();
      engine.Step(kFrame);
      if (finished) {
        // Leaves before the increment: a level that finishes in its 101st step returns 100.
        break;
      }
      ++frames;
    }
    return frames;
  }
};

// Counts the cases still in the factory's active lists; Play subtracts them from the placed ones
// to learn how many came back.
int OutCases() {
  int out = 0;
  for (const auto& list : Game::CaseFactory::Instance()->ActiveCases()) {
    out += static_cast<int>(list.cases.size());
  }
  return out;
}

// Waits for the results window and taps its next-level button, as a player does; steps on into
// the new scene. Returns false when the button never comes up.
bool ReloadAfterLevel(engine::Engine& engine) {
  // Up to 600 steps, ten seconds of frame time, for the results window to offer its button.
  for (int i = 0; i < 600; ++i) {
    engine.Step(kFrame);
    if (const auto point = app::ResultsControl()) {
      // Press and release are both written before the next step, so the engine gets the whole tap
      // in one frame.
      engine.GetInput().PressPointer(*point);
      engine.GetInput().ReleasePointer(*point);
      // The tap asks for the next scene, which loads in the background; game time stands
      // still until it is there.
      for (int k = 0; k < 60 && !engine.IsSceneLoadPending(); ++k) {
        engine.Step(kFrame);
      }
      for (int k = 0; k < 600 && engine.IsSceneLoadPending(); ++k) {
        engine.Step(kFrame);
      }
      for (int k = 0; k < 2; ++k) {  // the old scene's end; the new scene wakes
        engine.Step(kFrame);
      }
      return true;
    }
  }
  return false;
}

}  // namespace

SpinningEngine::SpinningEngine() {
  for (int i = 0; i < 200; ++i) {
    _engine.CreateGameObject("spinner").AddComponent<Spinner>();
  }
  // Takes the first frame here, so that its one-time work stays out of the measured ones.
  _engine.Step(kFrame);
}

RunningLevel::RunningLevel(const std::filesystem::path& assets) : _engine(Seeded()) {
  content::RegisterGameScene(_engine, content::LoadGameContent(_engine, assets));
  _engine.LoadScene(content::kGameSceneName);
  // The requested scene is loaded in this step; the match manager used below exists only after it.
  _engine.Step(kFrame);
  Game::MatchManager::Instance()->ContinueGame();
  auto& spinner = _engine.CreateGameObject("spinner");
  tween::Tweens& tweens = tween::Tweens::Of(_engine);
  // The tweens run on unscaled time because the time scale drops to 0 at the end of this
  // constructor, which would freeze scaled ones.
  tweens.Rotate(spinner.GetTransform(), {0, 180, 0}, 1.0f).SetUnscaled().SetLoops(-1);
  tweens.Move(spinner.GetTransform(), {0, 2, 0}, 0.5f).SetUnscaled().SetLoops(-1);
  // Both callbacks hold this object's address, so a RunningLevel has to stay where it was built.
  tweens.Float([this] { return _value; }, [this](float v) { _value = v; }, 1.0f, 0.3f)
      .SetUnscaled()
      .SetLoops(-1);
  // Warm up, then keep the level from ending: scaled time stands still, the frame's work does
  // not.
  for (int i = 0; i < 3; ++i) {
    _engine.Step(kFrame);
  }
  engine::Time::SetTimeScale(0.0f);
}

void RunningLevel::Frame() {
  engine::InputState& input = _engine.GetInput();
  const float x = static_cast<float>(_frames % 500);
  // A cycle of 30 frames: press at 0, drag through 9, release at 10, then move unpressed through
  // 29. Since x wraps at 500 instead, presses land in different places: frame 480 presses at x =
  // 480, frame 510 at x = 10.
  if (_frames % 30 == 0) {
    input.PressPointer({x, 900});
  } else if (_frames % 30 == 10) {
    input.ReleasePointer({x, 900});
  } else {
    input.MovePointer({x, 900});
  }
  _engine.Step(kFrame);
  ++_frames;
}

LevelPlayer::LevelPlayer(const std::filesystem::path& assets) : _engine(Seeded()) {
  content::RegisterGameScene(_engine, content::LoadGameContent(_engine, assets));
  _engine.LoadScene(content::kGameSceneName);
  _engine.Step(kFrame);
  uint64_t endFrame = 0;
  {
    // Scoped so that the warm-up Player is gone before the reload replaces the scene it listened
    // to.
    Player player;
    player.Attach(*Game::MatchManager::Instance());
    Game::MatchManager::Instance()->ContinueGame();
    player.PlayLevel(_engine, endFrame);
  }
  _ready = ReloadAfterLevel(_engine);
}

LevelTotals LevelPlayer::Play(int levels) {
  LevelTotals totals;
  uint64_t endFrame = 0;
  for (int level = 0; level < levels; ++level) {
    Player player;
    // Fetched again for each level, since the reload after the previous one built a new scene.
    Game::MatchManager& hub = *Game::MatchManager::Instance();
    player.Attach(hub);
    // Taken after Attach, so the cost of subscribing is not charged to the level.
    const uint64_t before = AllocationCount();
    WatchAllocations(true);
    hub.ContinueGame();
    totals.frames += player.PlayLevel(_engine, endFrame);
    WatchAllocations(false);
    // With counts of 1,000 at the start, 1,000 before the last frame and 1,250 after it, the level
    // adds 0 here and 250 to atLevelEnds.
    totals.duringLevels += endFrame - before;
    totals.atLevelEnds += AllocationCount() - endFrame;
    // Read before ReloadAfterLevel, which puts a new scene in place of the one these figures
    // belong to.
    const int placedNow = Game::ConveyorController::Instance()->PlacedCases();
    totals.placed += placedNow;
    totals.decided += player.decided;
    // 40 cases placed with 3 still out means 37 returned.
    totals.returned += placedNow - OutCases();
    if (!ReloadAfterLevel(_engine)) {
      totals.ok = false;
      return totals;
    }
  }
  return totals;
}

WindowGame::WindowGame(const std::filesystem::path& assets, int width, int height, bool autoplay,
                       const std::filesystem::path& programs) {
  // The final 0 leaves a driver already set in the environment alone. This has to come before the
  // window is created.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::future<std::unique_ptr<gl::FontAtlas>> font =
      std::async(std::launch::async, [file = assets / "fonts" / "DejaVuSans.ttf"] {
        return std::make_unique<gl::FontAtlas>(file);
      });
  // The process id keeps parallel processes apart, but not two WindowGames in one process, which
  // would share the folder. Leftovers under the same name are removed first.
  data = std::filesystem::temp_directory_path() / ("beltscan-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  options.seed = 1;
  options.dataDir = data;
  options.assetsDir = assets;
  options.quiet = true;
  options.autoplay = autoplay;
  session = std::make_unique<app::GameSession>(options, out);
  sdl::WindowOptions windowOptions;
  windowOptions.width = width;
  windowOptions.height = height;
  windowOptions.visible = false;
  std::string error;
  window = sdl::SdlWindow::Create(windowOptions, error);
  // If the window could not be made, window and backend stay null; Frame needs both, so check
  // window before calling it.
  if (window) {
    if (!programs.empty()) {
      programCache = std::make_unique<gl::ProgramCache>(programs);
    }
    backend = std::make_unique<sdl::WindowBackend>(session->GetEngine(), *window, font.get());
  }
}

WindowGame::~WindowGame() {
  // The backend goes first because it was built on the session's engine and the window. The data
  // folder goes last, once the session that was given it has ended.
  backend.reset();
  programCache.reset();
  session.reset();
  window.reset();
  std::filesystem::remove_all(data);
}

void WindowGame::Frame() {
  session->BeforeFrame();
  if (!started && !options.autoplay) {
    // Asked again each frame until the control takes a press; started then keeps it to a single
    // tap.
    if (const auto point = app::StartControl()) {
      session->GetEngine().GetInput().PressPointer(*point);
      session->GetEngine().GetInput().ReleasePointer(*point);
      started = true;
    }
  }
  backend->RunFrame(1.0f / 60.0f);
  // Without this wait, the time of a frame would leave out drawing still queued in the driver.
  glFinish();
}

}  // namespace bench
