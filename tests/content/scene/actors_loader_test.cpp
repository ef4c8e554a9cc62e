/*
 * Checks that the shipped actors file loads against the shipped stage and comes to life in a
 * running scene, and that damaged copies of it are refused with a message naming the file and the
 * field. Loading comes first and takes the stage, because the lamps refer to objects of the stage
 * by name. A scene callback then builds the stage and after it the actors, and the tests step the
 * engine and inspect the components they find. The error cases build no scene: each edits a fresh
 * JSON copy, sends it through a temporary file and searches the exception's message.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/content_error.hpp"
#include "content/scene/actors_builder.hpp"
#include "content/scene/actors_loader.hpp"
#include "content/scene/stage_builder.hpp"
#include "content/scene/stage_loader.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "game/actors/camera_controller.hpp"
#include "game/actors/car_controller.hpp"
#include "game/actors/decor_random.hpp"
#include "game/actors/light_view.hpp"
#include "game/actors/material_property_block.hpp"
#include "game/actors/moving_sequence_base.hpp"
#include "game/actors/rotate_animator.hpp"
#include "game/actors/worker_controller.hpp"
#include "game/actors/x_ray_light_controller.hpp"
#include "game/actors/x_ray_tool.hpp"
#include "game/core/update_manager.hpp"
#include "game/test_config.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kScene = fs::path(BELTSCAN_ASSETS) / "scene";

// Reads both stage.json and game.json, so the actor tests depend on these two files as well as on
// actors.json.
content::StageDescription ShippedStage() {
  return content::LoadStage(kScene / "stage.json", kScene / "game.json");
}

// Parses the file anew on each call, so an edit made to one copy cannot leak into the next case.
json Shipped() {
  std::ifstream in(kScene / "actors.json");
  return json::parse(in);
}

// The message of loading the shipped actors file after edit, or "" when it loads.
std::string LoadError(const std::function<void(json&)>& edit) {
  json actors = Shipped();
  edit(actors);
  // The process id keeps test processes that run side by side from overwriting each other's file.
  // Within one process the name repeats, and each call replaces and then removes the file.
  const fs::path file =
      fs::temp_directory_path() / ("beltscan-actors-" + std::to_string(getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the loader opens it.
  std::ofstream(file) << actors.dump(2);
  std::string message;
  // Only a ContentError becomes a message. An exception of another type leaves the function and
  // fails the test.
  try {
    content::LoadActors(file, ShippedStage());
  } catch (const content::ContentError& e) {
    message = e.what();
  }
  fs::remove(file);
  return message;
}

TEST(ActorsLoaderTest, ShippedActorsLightTheStagesLampsAndTheWorkersTriggersPlayItsClips) {
  const content::StageDescription stage = ShippedStage();
  const content::ActorsDescription actors = content::LoadActors(kScene / "actors.json", stage);
  engine::Engine engine;
  // The callback holds references to the local stage and actors. Both are declared before the
  // engine, so they are destroyed after it.
  engine.RegisterScene("Game", [&](engine::Engine& e) {
    // What the lamps' controller finds through the match hub.
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    testing_support::AddSettings(e, testing_support::MakeLevels(1),
                                 testing_support::MakeItemTypes(4, 2));
    // The stage goes in before the actors, because the lamps name a body and a light that belong
    // to the stage.
    content::BuildStage(e, stage);
    content::BuildActors(e, actors);
  });
  engine.LoadScene("Game");
  engine.Step(0.02f);

  std::vector<Game::LightView*> lamps = Extensions::FindObjectsOfTypeAll<Game::LightView>();
  // One lamp for green and one for red.
  ASSERT_EQ(lamps.size(), 2u);
  for (Game::LightView* lamp : lamps) {
    ASSERT_TRUE(lamp->meshRenderer);
    ASSERT_TRUE(lamp->lightPoint);
    EXPECT_FALSE(lamp->lightPoint->Enabled());
    // With one material in both roles, the next check would hold for a lit lamp too, so the two
    // must differ before the off look proves anything.
    EXPECT_NE(lamp->onMaterial, lamp->offMaterial);
    EXPECT_EQ(lamp->meshRenderer->SharedMaterial(0), lamp->offMaterial);
  }

  Game::WorkerObject* worker = Game::WorkerController::Instance()->worker.Get();
  ASSERT_NE(worker, nullptr);
  engine::Animator& animator = *worker->animator;
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // Pairs each start method of the worker with the animator state it must lead to, so that one
  // loop can run all four reactions.
  const struct {
    void (Game::WorkerObject::*start)();
    const char* state;
  } reactions[] = {{&Game::WorkerObject::StartApproveAnimation, "Accept"},
                   {&Game::WorkerObject::StartDenyAnimation, "Deny"},
                   {&Game::WorkerObject::StartFailAnimation, "Fail"},
                   {&Game::WorkerObject::StartSuccessAnimation, "Success"}};
  for (const auto& r : reactions) {
    (worker->*r.start)();
    // One step is enough for the animator to take up the reaction and enter its state.
    engine.Step(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), r.state);
    // A hundred steps of 0.02 s are two seconds, so a reaction clip that runs longer than about
    // that fails the check for Idle below. The return to Idle also gives the next reaction its
    // starting state.
    for (int i = 0; i < 100; ++i) {
      engine.Step(0.02f);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << r.state << " plays to its end";
  }
}

// The stage and the actors built into a scene for a screen of the given size.
class ActorsSceneTest : public ::testing::Test {
 protected:
  // Sets the screen size before the scene loads, because the camera is fitted to the screen the
  // game starts on. The callback reads the fixture's stage and actors when it runs, so a test that
  // wants other actors must replace them before calling this. Calling it again registers the scene
  // anew and loads it for the new size.
  void Build(int width, int height) {
    engine.GetInput().SetScreenSize(width, height);
    engine.RegisterScene("Game", [this](engine::Engine& e) {
      e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
      testing_support::AddSettings(e, testing_support::MakeLevels(1),
                                   testing_support::MakeItemTypes(4, 2));
      content::BuildStage(e, stage);
      content::BuildActors(e, actors);
    });
    engine.LoadScene("Game");
    engine.Step(0.02f);
  }
  // The order of these members matters: the actors are loaded against the stage, so the stage must
  // be initialised first, and the engine comes last so that it is destroyed before the
  // descriptions its scene callback uses.
  content::StageDescription stage = ShippedStage();
  content::ActorsDescription actors = content::LoadActors(kScene / "actors.json", stage);
  engine::Engine engine;
};

TEST_F(ActorsSceneTest, TheMainCameraWidensForTheScreenTheGameStartsOn) {
  // At 1080 by 1920 the stage's own field of view is kept. At 1080 by 2520 the height is 2.33
  // times the width instead of 1.78, and the view must grow by 13.3.
  for (const auto& [height, extra] : {std::pair{1920, 0.0f}, std::pair{2520, 13.3f}}) {
    Build(1080, height);
    ASSERT_NE(Game::CameraController::Instance(), nullptr);
    EXPECT_NEAR(engine::Camera::Main()->FieldOfView(), stage.camera.fieldOfView + extra, 0.01f)
        << height;
  }
}

TEST_F(ActorsSceneTest, ThePropsCarryTheirDecorComponents) {
  Build(1080, 1920);
  EXPECT_FALSE(Extensions::FindObjectsOfTypeAll<Game::RotateAnimator>().empty());
  const std::vector<Game::XRayTool*> tools = Extensions::FindObjectsOfTypeAll<Game::XRayTool>();
  ASSERT_EQ(tools.size(), 1u);
  std::vector<engine::Renderer*> strips;
  tools[0]->GetGameObject().GetComponentsInChildren(strips, true);
  ASSERT_FALSE(strips.empty());
  for (engine::Renderer* strip : strips) {
    EXPECT_EQ(strip->GetMaterial(0)->RenderQueue(), Game::XRayTool::kRenderQueue);
  }
}

TEST_F(ActorsSceneTest, ARandomPropShowsOneVariantColouredThroughOverridesOfOneMaterial) {
  // The first variant has two parts with a colour block and the second has one part without, so
  // the scene must hold two blocks whichever variant is picked. Part A gives no metallic value,
  // part B gives 0.5.
  const json prop = json::parse(R"({"name": "Spot", "percentShow": 101, "variants": [
      {"name": "Bins", "parts": [
        {"name": "A", "shape": "cylinder", "size": [0.4, 0.7, 0.4], "block": {"color": [0, 0, 1]}},
        {"name": "B", "shape": "cylinder", "size": [0.4, 0.7, 0.4], "position": [0.5, 0, 0],
         "block": {"color": [0, 1, 0], "metallic": 0.5}}]},
      {"name": "Box", "parts": [{"name": "C", "shape": "box", "size": [1, 1, 1]}]}]})");
  json edited = Shipped();
  edited["props"].push_back(prop);
  const fs::path file = fs::temp_directory_path() / ("beltscan-props-" + std::to_string(getpid()));
  std::ofstream(file) << edited.dump();
  // Replaces the fixture's actors before Build, whose callback reads them. The file can go at
  // once, since the description is already in memory.
  actors = content::LoadActors(file, stage);
  fs::remove(file);
  Build(1080, 1920);
  const std::vector<Game::DecorRandom*> choosers =
      Extensions::FindObjectsOfTypeAll<Game::DecorRandom>();
  // Exactly one chooser means that the added prop is the only random one; a random prop added to
  // the shipped file would break this count.
  ASSERT_EQ(choosers.size(), 1u);
  int shown = 0;
  for (const auto& variant : choosers[0]->Decors) {
    shown += variant->ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  const std::vector<Game::MaterialPropertyBlock*> blocks =
      Extensions::FindObjectsOfTypeAll<Game::MaterialPropertyBlock>();
  ASSERT_EQ(blocks.size(), 2u);
  auto* a = blocks[0]->GetGameObject().GetComponent<engine::Renderer>();
  auto* b = blocks[1]->GetGameObject().GetComponent<engine::Renderer>();
  // Both renderers point to the same material object and still resolve to different colours, so
  // the colour comes from each renderer's overrides and not from a copy of the material. The three
  // numbers of the JSON colour resolve with an alpha of 1.
  EXPECT_EQ(a->SharedMaterial(0), b->SharedMaterial(0));
  EXPECT_EQ(a->ResolvedColor(0), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(b->ResolvedColor(0), glm::vec4(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(b->ResolvedFloat(0, "_Metallic"), 0.5f);
}

TEST_F(ActorsSceneTest, TheShippedTruckAndBoatRunTheirWholeSequencesByTheirClipsAndTimers) {
  Build(1080, 1920);
  const std::vector<Game::CarController*> cars =
      Extensions::FindObjectsOfTypeAll<Game::CarController>();
  ASSERT_EQ(cars.size(), 2u);
  std::vector<int> finished(cars.size(), 0);
  std::vector<int32_t> lastStep(cars.size(), 0);
  std::vector<bool> inOrder(cars.size(), true);
  // Counts the finished runs for each vehicle. The callback takes the index by value, because the
  // loop variable is gone by the time a sequence ends, and the counters by reference.
  for (size_t i = 0; i < cars.size(); ++i) {
    ASSERT_NE(cars[i]->Sequence(), nullptr);
    cars[i]->Sequence()->Finished().Add(
        engine::Delegate<>::FromCallable([&finished, i] { ++finished[i]; }));
  }
  // Sixty seconds: each runs its steps in order, ends, and starts again after the interval.
  for (int frame = 0; frame < 1200; ++frame) {
    engine.Step(0.05f);
    for (size_t i = 0; i < cars.size(); ++i) {
      // The step number is read through MovingSequenceBase, so the sequence of each vehicle has to
      // derive from that class.
      auto& sequence = *dynamic_cast<Game::MovingSequenceBase*>(cars[i]->Sequence());
      const int32_t step = sequence.CurrentStep();
      // Looks only at changes of step while the sequence is active. A change must go up by one or
      // back to 0: 0, 1, 2, 0 passes, while 0, 2 clears the flag, which then stays cleared.
      // Starting at step 0 counts as no change, because lastStep begins at 0.
      if (sequence.IsActive() && step != lastStep[i]) {
        inOrder[i] = inOrder[i] && (step == lastStep[i] + 1 || step == 0);
        lastStep[i] = step;
      }
    }
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    // Two finished runs prove that the sequence started again after its first end, not just that
    // it reached it.
    EXPECT_GE(finished[i], 2) << cars[i]->GetGameObject().Name();
    EXPECT_TRUE(inOrder[i]) << cars[i]->GetGameObject().Name();
  }
}

TEST(ActorsLoaderTest, BrokenActorsAreReportedWithTheFileAndTheField) {
  // Each edit breaks one thing, and where is a piece of text the message must contain: sometimes
  // just the path of the field, sometimes the explanation too. The path can lie behind the edited
  // place: in the case of keys out of order, key 1 is moved to 5.0 and the error is expected at
  // keys[2], the first key that then comes too early. Indexes such as states[1] or parts[1] refer
  // to the order in the shipped file.
  const struct {
    const char* name;
    std::function<void(json&)> edit;
    const char* where;
  } cases[] = {
      {"lamp body the stage lacks", [](json& a) { a["lamps"]["green"]["body"] = "Nothing"; },
       "lamps.green.body"},
      {"lamp light the stage lacks", [](json& a) { a["lamps"]["red"]["light"] = "Sun 2"; },
       "lamps.red.light"},
      {"no red lamp", [](json& a) { a["lamps"].erase("red"); }, "lamps.red"},
      {"curve of an unknown part",
       [](json& a) { a["worker"]["states"][1]["clip"]["curves"][0]["part"] = "Tail"; },
       "worker.states[1].clip.curves[0].part"},
      {"parent named later", [](json& a) { a["worker"]["parts"][1]["parent"] = "HandRight"; },
       "worker.parts[1].parent"},
      {"unknown following state", [](json& a) { a["worker"]["states"][2]["then"] = "Sleep"; },
       "worker.states[2].then"},
      {"keys out of order",
       [](json& a) { a["worker"]["states"][0]["clip"]["curves"][0]["keys"][1][0] = 5.0; },
       "worker.states[0].clip.curves[0].keys[2]"},
      {"unknown shape", [](json& a) { a["worker"]["parts"][1]["shape"] = "cone"; },
       "worker.parts[1].shape"},
      {"no states", [](json& a) { a["worker"]["states"] = json::array(); }, "worker.states"},
      {"two stretches", [](json& a) { a["vehicles"][0]["stretches"].erase(1); },
       "vehicles[0].stretches"},
      {"unknown easing", [](json& a) { a["vehicles"][1]["stretches"][0]["ease"] = "Wobbly"; },
       "vehicles[1].stretches[0].ease"},
      {"prop without variants",
       [](json& a) {
         // The new prop lands at the end, so its index follows the number of shipped props. The
         // expected text therefore names the field without a path.
         a["props"].push_back({{"name", "Spot"}, {"variants", json::array()}});
       },
       "variants"},
      {"misspelt part key",
       [](json& a) {
         a["worker"]["parts"][0]["colour"] = {1, 1, 1};
       },
       "worker.parts[0].colour: unknown field; did you mean \"color\"?"},
      {"misspelt state key", [](json& a) { a["worker"]["states"][0]["trigger "] = "x"; },
       "worker.states[0].trigger : unknown field; did you mean \"trigger\"?"},
      {"misspelt clip key", [](json& a) { a["worker"]["states"][0]["clip"]["loops"] = true; },
       "worker.states[0].clip.loops: unknown field; did you mean \"loop\"?"},
      {"misspelt lamp key", [](json& a) { a["lamps"]["green"]["ligt"] = "x"; },
       "lamps.green.ligt: unknown field; did you mean \"light\"?"},
      {"unknown lamp", [](json& a) { a["lamps"]["blue"] = a["lamps"]["red"]; },
       "lamps.blue: unknown field"},
      {"too many props",
       [](json& a) {
         // Copies the first prop until there are 257, one more than the limit of 256.
         while (a["props"].size() < 257) {
           a["props"].push_back(a["props"][0]);
         }
       },
       "props: expected at most 256 entries, not 257"},
      {"too many vehicles",
       [](json& a) {
         // Stops at 65 vehicles, one above the limit of 64.
         while (a["vehicles"].size() < 65) {
           a["vehicles"].push_back(a["vehicles"][0]);
         }
       },
       "vehicles: expected at most 64 entries, not 65"},
      {"too many worker parts",
       [](json& a) {
         // Parts are told apart by name, so each copy of the last part gets a name of its own from
         // the current size, for example "Extra 20" when 20 parts exist. That leaves the count as
         // the thing to report.
         while (a["worker"]["parts"].size() < 257) {
           json part = a["worker"]["parts"].back();
           part["name"] = "Extra " + std::to_string(a["worker"]["parts"].size());
           a["worker"]["parts"].push_back(part);
         }
       },
       "worker.parts: expected at most 256 entries, not 257"},
      {"unknown root key", [](json& a) { a["workers"] = a["worker"]; },
       "workers: unknown field; did you mean \"worker\"?"},
  };
  // The unedited file must load through the same route, otherwise the messages below could come
  // from the file itself and not from the edits.
  EXPECT_EQ(LoadError([](json&) {}), "");
  for (const auto& c : cases) {
    const std::string message = LoadError(c.edit);
    // The temporary file's name contains "actors", so this finds the file in the message.
    EXPECT_NE(message.find("actors"), std::string::npos) << c.name << ": " << message;
    EXPECT_NE(message.find(c.where), std::string::npos) << c.name << ": " << message;
  }
}

}  // namespace
