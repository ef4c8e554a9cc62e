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
#include "game/actors/light_view.hpp"
#include "game/actors/worker_controller.hpp"
#include "game/actors/x_ray_light_controller.hpp"
#include "game/core/update_manager.hpp"
#include "game/test_config.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kScene = fs::path(BELTSCAN_ASSETS) / "scene";

content::StageDescription ShippedStage() {
  return content::LoadStage(kScene / "stage.json", kScene / "game.json");
}

json Shipped() {
  std::ifstream in(kScene / "actors.json");
  return json::parse(in);
}

// The message of loading the shipped actors file after edit, or "" when it loads.
std::string LoadError(const std::function<void(json&)>& edit) {
  json actors = Shipped();
  edit(actors);
  const fs::path file =
      fs::temp_directory_path() / ("beltscan-actors-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << actors.dump(2);
  std::string message;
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
  engine.RegisterScene("Game", [&](engine::Engine& e) {
    // What the lamps' controller finds through the match hub.
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    testing_support::AddSettings(e, testing_support::MakeLevels(1),
                                 testing_support::MakeItemTypes(4, 2));
    content::BuildStage(e, stage);
    content::BuildActors(e, actors);
  });
  engine.LoadScene("Game");
  engine.Step(0.02f);

  std::vector<Game::LightView*> lamps = Extensions::FindObjectsOfTypeAll<Game::LightView>();
  ASSERT_EQ(lamps.size(), 2u);
  for (Game::LightView* lamp : lamps) {
    ASSERT_TRUE(lamp->meshRenderer);
    ASSERT_TRUE(lamp->lightPoint);
    EXPECT_FALSE(lamp->lightPoint->Enabled());
    EXPECT_NE(lamp->onMaterial, lamp->offMaterial);
    EXPECT_EQ(lamp->meshRenderer->SharedMaterial(0), lamp->offMaterial);
  }

  Game::WorkerObject* worker = Game::WorkerController::Instance()->worker.Get();
  ASSERT_NE(worker, nullptr);
  engine::Animator& animator = *worker->animator;
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  const struct {
    void (Game::WorkerObject::*start)();
    const char* state;
  } reactions[] = {{&Game::WorkerObject::StartApproveAnimation, "Accept"},
                   {&Game::WorkerObject::StartDenyAnimation, "Deny"},
                   {&Game::WorkerObject::StartFailAnimation, "Fail"},
                   {&Game::WorkerObject::StartSuccessAnimation, "Success"}};
  for (const auto& r : reactions) {
    (worker->*r.start)();
    engine.Step(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), r.state);
    for (int i = 0; i < 100; ++i) {
      engine.Step(0.02f);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << r.state << " plays to its end";
  }
}

TEST(ActorsLoaderTest, BrokenActorsAreReportedWithTheFileAndTheField) {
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
  };
  EXPECT_EQ(LoadError([](json&) {}), "");
  for (const auto& c : cases) {
    const std::string message = LoadError(c.edit);
    EXPECT_NE(message.find("actors"), std::string::npos) << c.name << ": " << message;
    EXPECT_NE(message.find(c.where), std::string::npos) << c.name << ": " << message;
  }
}

}  // namespace
