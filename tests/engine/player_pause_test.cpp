/*
 * Drives the engine's pause object with player pauses, app pauses, keys and pointer presses. Both
 * kinds of pause hold scaled time while unscaled time runs on, but only the app's kind reaches the
 * components' OnApplicationPause. Resume ends either kind and brings back the time scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/component.hpp"
#include "engine/engine.hpp"

namespace {

using engine::KeyCode;

// Keeps the argument of each hook call in order, so that a repeated or missing call shows up as
// well as a wrong one.
class PauseHooks : public engine::Component {
 public:
  using Component::Component;
  std::vector<bool> calls;

 protected:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(PlayerPauseTest, PauseStopsScaledTimeAndOnlyAnAppPauseRunsThePauseHooks) {
  struct Row {
    bool app;
    std::vector<bool> hooks;
  };
  for (const Row& row : {Row{false, {}}, Row{true, {true, false}}}) {
    SCOPED_TRACE(row.app ? "app pause" : "player's pause");
    engine::Engine engine;
    auto* hooks = engine.CreateGameObject("Hooks").AddComponent<PauseHooks>();
    // A scale other than 1 tells restoring the earlier scale apart from simply setting 1.
    engine.GetTime().timeScale = 0.5f;
    engine.Step(0.1f);
    engine::PlayerPause& pause = engine.GetPause();
    // The second pause must change nothing. If it saved the scale again, it would save the 0 of
    // the first pause, and Resume would leave time standing.
    for (int i = 0; i < 2; ++i) {
      row.app ? pause.PauseApp() : pause.Pause();
    }
    const double scaled = engine.GetTime().time;
    const double unscaled = engine.GetTime().unscaledTime;
    engine.Step(0.1f);
    EXPECT_EQ(engine.GetTime().time, scaled);
    EXPECT_GT(engine.GetTime().unscaledTime, unscaled) << "unscaled time goes on";
    EXPECT_EQ(engine.ApplicationPaused(), row.app);
    pause.Resume();
    // A second resume must be without effect: the expected list holds a single false.
    pause.Resume();
    EXPECT_EQ(engine.GetTime().timeScale, 0.5f) << "the scale before the pause comes back";
    EXPECT_EQ(hooks->calls, row.hooks);
  }
}

TEST(PlayerPauseTest, TheAppGoingAwayDuringThePlayersPauseIsStillAnAppPause) {
  engine::Engine engine;
  auto* hooks = engine.CreateGameObject("Hooks").AddComponent<PauseHooks>();
  engine::PlayerPause& pause = engine.GetPause();
  pause.Pause();
  pause.SetTimeScale(2.0f);
  EXPECT_EQ(engine.GetTime().timeScale, 0.0f) << "a new scale waits for the resume";
  // The player's pause already holds time, yet the hook must still hear of the app's pause. One
  // Resume then ends both.
  pause.PauseApp();
  EXPECT_EQ(hooks->calls, std::vector<bool>{true});
  pause.Resume();
  EXPECT_EQ(hooks->calls, (std::vector<bool>{true, false}));
  // The scale set during the pause replaces the one remembered from before it.
  EXPECT_EQ(engine.GetTime().timeScale, 2.0f);
}

TEST(PlayerPauseTest, EscapePausesAndAPressEscapeOrSpaceResumes) {
  struct Row {
    bool paused;
    bool press;  // a press of the pointer, else the key
    KeyCode key;
    // What TakeKey or TakePress returns: whether the pause used up the input.
    bool taken;
    bool pausedAfter;
  };
  // Space and a press end a pause but never begin one, so they are left untaken while the game
  // runs. Other keys, such as LeftArrow, are not taken even during a pause.
  for (const Row& row : {
           Row{false, false, KeyCode::Escape, true, true},
           Row{false, false, KeyCode::Space, false, false},
           Row{false, true, KeyCode::Escape, false, false},
           Row{true, false, KeyCode::Escape, true, false},
           Row{true, false, KeyCode::Space, true, false},
           Row{true, false, KeyCode::LeftArrow, false, true},
           Row{true, true, KeyCode::Escape, true, false},
       }) {
    SCOPED_TRACE(::testing::Message() << "paused " << row.paused << ", press " << row.press
                                      << ", key " << static_cast<int>(row.key));
    engine::Engine engine;
    engine::PlayerPause& pause = engine.GetPause();
    if (row.paused) {
      pause.Pause();
    }
    EXPECT_EQ(row.press ? pause.TakePress() : pause.TakeKey(row.key), row.taken);
    EXPECT_EQ(pause.IsPaused(), row.pausedAfter);
  }
}

}  // namespace
