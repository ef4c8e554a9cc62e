/*
 * Checks when the engine calls a component's hooks and in what order. Recorder components append
 * "label.Hook" to a list owned by the fixture, and the tests compare that list after scene loads,
 * destruction, switching on and off, and pauses. Step drives the frame: a requested scene is
 * built, then Start, Update and LateUpdate run as separate passes over the components in creation
 * order, and destroyed objects get their last hooks at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ref.hpp"

namespace {

// Points at the running test's list. Engines are locals of the test bodies, so hooks run while one
// is torn down still find it set; TearDown clears it afterwards.
std::vector<std::string>* g_calls = nullptr;

// Writes down its hooks under a label, so that calls from several components can be told apart in
// one list.
class Recorder : public engine::Component {
 public:
  Recorder(engine::GameObject& owner, std::string label)
      : Component(owner), _label(std::move(label)) {}

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }

 private:
  // Does not check the pointer, so a Recorder must live inside a LifecycleTest.
  void Record(const char* hook) { g_calls->push_back(_label + "." + hook); }
  std::string _label;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, SceneBuildWakesEverythingBeforeStartAndFramesFollowTheFixedOrder) {
  engine::Engine engine;
  // The function given here runs during the Step after LoadScene, not when it is registered.
  engine.RegisterScene("Main", [](engine::Engine& e) {
    auto& parent = e.CreateGameObject("parent");
    parent.AddComponent<Recorder>("p");
    auto& child = e.CreateGameObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>("c");
  });
  engine.LoadScene("Main");
  EXPECT_TRUE(calls.empty()) << "a load takes effect at the next frame";
  engine.Step(1.0f / 60);
  // Awake and OnEnable come as a pair for each component, but Start waits until the whole scene is
  // built, so the parent's Start may already rely on the child.
  const std::vector<std::string> expected = {
      "p.Awake", "p.OnEnable", "c.Awake",  "c.OnEnable",   "p.Start",
      "c.Start", "p.Update",   "c.Update", "p.LateUpdate", "c.LateUpdate"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, SceneReloadDestroysChildBeforeParentAndKeepsPersistentObjects) {
  engine::Engine engine;
  engine::Ref<Recorder> survivor;
  engine.RegisterScene("Main", [&](engine::Engine& e) {
    auto& parent = e.CreateGameObject("parent");
    parent.AddComponent<Recorder>("p");
    e.CreateGameObject("child", &parent.GetTransform()).AddComponent<Recorder>("c");
    // The reload runs this function again; survivor is set by then, so no second "keep" is made.
    if (!survivor) {
      auto& keep = e.CreateGameObject("keep");
      survivor = keep.AddComponent<Recorder>("k");
      e.DontDestroyOnLoad(keep);
    }
  });
  engine.LoadScene("Main");
  engine.Step(0.016f);
  calls.clear();
  engine.LoadScene("Main");
  engine.Step(0.016f);
  // Guards the copy of the first four entries below, which would run past the end of a shorter
  // list.
  ASSERT_GE(calls.size(), 4u);
  // Just the start of the list is compared, because the hooks of the rebuilt scene follow the
  // teardown.
  const std::vector<std::string> teardown(calls.begin(), calls.begin() + 4);
  EXPECT_EQ(teardown,
            (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_TRUE(survivor);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "k.OnDestroy"), 0);
}

TEST_F(LifecycleTest, DestroyReadsAsNoneAtOnceAndHooksRunAtTheEndOfTheFrame) {
  engine::Engine engine;
  auto& object = engine.CreateGameObject("box");
  engine::Ref<Recorder> ref = object.AddComponent<Recorder>("b");
  engine::Ref<engine::GameObject> objectRef = &object;
  engine.Step(0.016f);
  calls.clear();
  engine.Destroy(&object);
  // The references read as empty although OnDisable and OnDestroy have not run yet.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(calls.empty());
  engine.Step(0.016f);
  // No b.Update comes first: a destroyed object is passed over by the frame that ends with its
  // last hooks.
  EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
  EXPECT_TRUE(engine.ActiveScene().Objects().empty());
}

TEST_F(LifecycleTest, SwitchedOffObjectWakesOnFirstActivationAndPauseReachesAwokenComponents) {
  engine::Engine engine;
  auto& object = engine.CreateGameObject("off");
  // Must come before AddComponent, which would otherwise wake the component straight away.
  object.SetActive(false);
  object.AddComponent<Recorder>("o");
  engine.Step(0.016f);
  EXPECT_TRUE(calls.empty());
  object.SetActive(true);
  engine.Step(0.016f);
  EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update",
                                             "o.LateUpdate"}));
  calls.clear();
  object.SetActive(false);
  engine.SetApplicationPaused(true);
  // Pause arrives without a Step, and although the object is off: having been awake once is
  // enough.
  EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.Pause"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsTheNextFrame) {
  engine::Engine engine;
  // Adds a Recorder from inside its first Update, and just that once.
  class Spawner : public engine::Component {
   public:
    using Component::Component;

   protected:
    void Update() override {
      if (!_done) {
        _done = true;
        GetGameObject().AddComponent<Recorder>("late");
      }
    }
    bool _done = false;
  };
  engine.CreateGameObject("s").AddComponent<Spawner>();
  engine.Step(0.016f);
  // AddComponent wakes the new component on the spot, but it gets no Start, Update or LateUpdate
  // in this frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  engine.Step(0.016f);
  // The list was not cleared, so entries 0 and 1 are from the first frame and 2 is the first call
  // of the second.
  EXPECT_EQ(calls[2], "late.Start");
}

TEST_F(LifecycleTest, FailingHookIsLoggedAndTheFrameGoesOn) {
  engine::Engine engine;
  class Thrower : public engine::Component {
   public:
    using Component::Component;

   protected:
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before the Recorder so that its Update throws first; in the other order, r.Update
  // would prove nothing.
  engine.CreateGameObject("t").AddComponent<Thrower>();
  engine.CreateGameObject("r").AddComponent<Recorder>("r");
  engine::LogCapture log;
  engine.Step(0.016f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

// The frame passes by what is switched off; switched on again, by enabling it or activating its
// object, it runs from its place in the creation order: within the same pass when that place is
// still ahead, from the next frame when the pass has gone by it.
TEST_F(LifecycleTest, SwitchedOffComponentsRunAgainFromTheirPlaceWhenSwitchedOn) {
  enum class Way { Enable, Activate };
  for (const Way way : {Way::Enable, Way::Activate}) {
    calls.clear();
    engine::Engine engine;
    class Switcher : public engine::Component {
     public:
      using Component::Component;
      // Work to do in the next Update, in the middle of the pass over the components.
      std::function<void()> onUpdate;

     protected:
      void Update() override {
        if (onUpdate) {
          // Empties the member before calling what it held, so the work runs once and a later
          // frame finds nothing to do.
          std::exchange(onUpdate, nullptr)();
        }
      }
    };
    // The creation order is the point: when the switcher runs, the pass has gone by "before" and
    // has yet to reach "after".
    auto& before = engine.CreateGameObject("before");
    Recorder* b = before.AddComponent<Recorder>("b");
    Switcher* switcher = engine.CreateGameObject("switcher").AddComponent<Switcher>();
    auto& after = engine.CreateGameObject("after");
    Recorder* a = after.AddComponent<Recorder>("a");
    auto switchBoth = [&](bool on) {
      if (way == Way::Enable) {
        b->SetEnabled(on);
        a->SetEnabled(on);
      } else {
        before.SetActive(on);
        after.SetActive(on);
      }
    };
    // Gets Awake and Start over with, so that they do not turn up in the lists compared below.
    engine.Step(0.016f);
    switchBoth(false);
    engine.Step(0.016f);
    engine.Step(0.016f);
    calls.clear();
    // Switches both on from within the Update pass, not between frames.
    switcher->onUpdate = [&] { switchBoth(true); };
    engine.Step(0.016f);
    // b.Update is absent because the pass had already gone by b, while a is still reached.
    // LateUpdate is a later pass, so both take part in it.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnEnable", "a.OnEnable", "a.Update",
                                               "b.LateUpdate", "a.LateUpdate"}))
        << (way == Way::Enable ? "enabled" : "activated");
    calls.clear();
    engine.Step(0.016f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}))
        << (way == Way::Enable ? "enabled" : "activated");
  }
}

}  // namespace
