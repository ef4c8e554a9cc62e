/*
 * Builds a small conveyor scene in code and gives the conveyor tests short ways to start, step and
 * inspect it. SetUp prepares templates and level data, then Load registers a scene builder that
 * creates the settings, the lines with their points and the managers, loads the scene and runs one
 * frame. LoadStraight does this for a fixed layout and names the role of each line. After that a
 * test starts a level through the match hub and advances the engine with Frames. The log is
 * captured all the while and judged in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/primitives.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/config/settings.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/conveyor/conveyor_line.hpp"
#include "game/conveyor/path_point.hpp"
#include "game/conveyor/path_settings.hpp"
#include "game/core/update_manager.hpp"
#include "game/match/match_manager.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/test_config.hpp"
#include "support/layer_names.hpp"

namespace testing_support {

// A point given by its position alone, such as {{0, 0, -4}}, is an ordinary stop with the state
// InQueue.
struct PointSpec {
  glm::vec3 position;
  Game::ConveyorObjectState state = Game::ConveyorObjectState::InQueue;
};

// Templates for conveyor tests: box models with an instance point below the body and the
// markers the packer reads, and one item model per item type.
class ConveyorTemplates {
 public:
  explicit ConveyorTemplates(engine::Engine& engine) : store(engine) {}

  // The "boxes/" prefix of the path is what FillBoxes looks for, so a box stored under another
  // path would not reach the factory. The corner markers span 0.7 by 0.4 by 0.5 units around the
  // middle of the model.
  Game::BoxView& AddBox(const std::string& name, glm::vec3 instanceOffset = {0, -0.25f, 0}) {
    engine::GameObject& root = store.Create("boxes/" + name, name);
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box({0.8f, 0.5f, 0.6f}));
    renderer->SetSharedMaterials({body});
    auto* view = root.AddComponent<Game::BoxView>();
    view->meshRenderer = renderer;
    auto marker = [&](const char* markerName, const glm::vec3& at) {
      engine::GameObject& m = store.CreateObject(markerName, &root);
      m.GetTransform().SetLocalPosition(at);
      return engine::Ref<engine::GameObject>(&m);
    };
    view->instancePoint = marker("InstancePoint", instanceOffset);
    view->downCorners = {marker("DownCorner 0", {-0.35f, -0.2f, -0.25f}),
                         marker("DownCorner 1", {0.35f, -0.2f, -0.25f})};
    view->upCorners = {marker("UpCorner 0", {0.35f, 0.2f, 0.25f})};
    return *view;
  }

  Game::BoxItemView& AddItem(const std::string& name) {
    engine::GameObject& root = store.Create("items/" + name, name);
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box({0.1f, 0.05f, 0.1f}));
    renderer->SetSharedMaterials({body});
    auto* view = root.AddComponent<Game::BoxItemView>();
    view->meshRenderer = renderer;
    return *view;
  }

  engine::TemplateStore store;
  std::shared_ptr<engine::Material> body = std::make_shared<engine::Material>();
};

// A game scene cut down to the conveyor and the match hub, on the lines a test describes. Every
// error in the log (the debug checks among them) fails the test.
class ConveyorFixture : public ::testing::Test {
 protected:
  // A quarter is exact in binary floating point, and so are the quarter and half units a case
  // moves at speed 1. That is why tests can compare positions with == and hit a distance exactly.
  static constexpr float kFrame = 0.25f;
  using Lines = std::vector<std::pair<std::string, std::vector<PointSpec>>>;

  void SetUp() override {
    // The pool's links are reached through the class and not through the engine, so entries of an
    // earlier test could still be there.
    OrbPoolObject::OrbPool::Links().Clear();
    templates.AddBox("a");
    // One model for each of the three item types; ItemTypesWithTemplates finds them by these
    // names, so the count and the names must agree.
    for (int i = 0; i < 3; ++i) {
      templates.AddItem("item" + std::to_string(i));
    }
    levels = MakeLevels(1);
    // The two timeouts differ so that a test can tell from the length of the hold which one was
    // used.
    levels->SuccessTimeout = 1.0f;
    levels->FailTimeout = 2.0f;
  }

  void TearDown() override {
    for (const engine::LogEntry& entry : log.Entries()) {
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
    // This list is static and outlives the test, so the subscribers of this scene must not be left
    // in it. The engine still exists at this point, as members are destroyed after TearDown.
    UpdateManager::UpdateThis.Clear();
  }

  // Lines by name, points in travel order; nextLines pairs a line with the one it feeds.
  void Load(const Lines& lines, const std::vector<std::pair<std::string, std::string>>& nextLines,
            bool withDispatcher = true) {
    // The lines and links are copied into the builder, so it does not depend on the arguments of
    // Load still being alive when it runs.
    engine.RegisterScene("Game", [=, this](engine::Engine& e) {
      FillBoxes();
      if (withDispatcher) {
        e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
      }
      Game::Settings& settings = AddSettings(e, levels, ItemTypesWithTemplates());
      settings.boxSettings = boxes;
      auto* paths = e.CreateGameObject("PathSettings").AddComponent<Game::PathSettings>();
      for (const auto& [name, points] : lines) {
        paths->Lines.push_back(BuildLine(e, name, points));
      }
      // Linking needs a second pass, because a line can feed one that is listed after it, as
      // "From" feeds "To" in the line tests.
      for (const auto& [from, to] : nextLines) {
        Line(*paths, from)->nextLine = Line(*paths, to);
      }
      e.CreateGameObject("MatchManager").AddComponent<Game::MatchManager>();
      e.CreateGameObject("CaseFactory").AddComponent<Game::CaseFactory>();
      e.CreateGameObject("ConveyorController").AddComponent<Game::ConveyorController>();
    });
    engine.LoadScene("Game");
    // This frame has passed before a test starts to count its own.
    engine.Step(kFrame);
  }

  // One start line feeding the scanner, and the two exit lines, all along whole or quarter units.
  void LoadStraight(bool withDispatcher = true) {
    using S = Game::ConveyorObjectState;
    // A case travels along z from -6 to -5, crosses one unit to the scanner at -4, passes the
    // X-ray stop at -3 and waits for the player at -2. The exits begin one unit to either side of
    // that last stop. Only "Start" has a next line, because the way out of the scanner depends on
    // the answer.
    Load({{"Accept", {{{-1, 0, -2}, S::Accept}, {{-2, 0, -2}, S::Accept}}},
          {"Deny", {{{1, 0, -2}, S::Deny}, {{2, 0, -2}, S::Deny}}},
          {"Scanner", {{{0, 0, -4}}, {{0, 0, -3}, S::AwaitXRay}, {{0, 0, -2}, S::AwaitPlayer}}},
          {"Start", {{{0, 0, -6}}, {{0, 0, -5}}}}},
         {{"Start", "Scanner"}}, withDispatcher);
    // The roles are filled in after Load, so the scene has already run a frame without them.
    // Starting a level belongs after this.
    Game::PathSettings& paths = Paths();
    paths.XRayLine = Line(paths, "Scanner");
    paths.AcceptLine = Line(paths, "Accept");
    paths.DenyLine = Line(paths, "Deny");
    paths.StartLines = {Line(paths, "Start")};
  }

  Game::LevelDataPtr Level(float speed, float gap) {
    auto level = std::make_shared<Game::LevelData>(levels->Levels[0], 0);
    level->SetSpeed(speed);
    // Both ends of the range are the same, so the distance rolled for a new case is fixed at gap.
    level->SetBoxDistance({gap, gap});
    level->SetPermittedItems({0, 1});
    level->SetOutlawItems({2});
    return level;
  }
  void StartLevel(float speed = 1.0f, float gap = 1.0f) { Hub().OnLevelStarted(Level(speed, gap)); }

  // Takes the paths object as an argument, so the scene builder can search the one it is still
  // filling without asking PathSettings::Instance(). An unknown name fails the test and gives
  // nullptr.
  static engine::Ref<Game::ConveyorLine> Line(const Game::PathSettings& paths,
                                              const std::string& name) {
    for (const auto& line : paths.Lines) {
      if (line->GetGameObject().Name() == name) {
        return line;
      }
    }
    ADD_FAILURE() << "no line " << name;
    return nullptr;
  }
  Game::ConveyorLine& Line(const std::string& name) { return *Line(Paths(), name); }

  Game::PathSettings& Paths() { return *Game::PathSettings::Instance(); }
  Game::MatchManager& Hub() { return *Game::MatchManager::Instance(); }
  Game::CaseFactory& Factory() { return *Game::CaseFactory::Instance(); }
  Game::ConveyorController& Conveyor() { return *Game::ConveyorController::Instance(); }

  size_t OutCount() {
    size_t count = 0;
    for (const auto& list : Factory().ActiveCases()) {
      count += list.cases.size();
    }
    return count;
  }
  size_t FreeCount() {
    size_t count = 0;
    for (const auto& list : Factory().FreeCases()) {
      count += list.cases.size();
    }
    return count;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.Step(kFrame);
    }
  }

  // The case factory puts the scanner's twins on the game's X-ray layer.
  test_support::ScopedLayerNames layers;
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 17}};
  // The capture opens before SetUp runs, so errors logged while the scene is being built count as
  // well.
  engine::LogCapture log;
  ConveyorTemplates templates{engine};
  std::shared_ptr<Game::LevelsStorage> levels;
  std::shared_ptr<Game::BoxStorage> boxes = MakeBoxes();

 private:
  std::shared_ptr<Game::BoxStorage> MakeBoxes() {
    auto storage = std::make_shared<Game::BoxStorage>();
    storage->XRayMaterial =
        std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough, "xray");
    return storage;
  }

  std::shared_ptr<Game::ItemTypeStorage> ItemTypesWithTemplates() {
    auto types = MakeItemTypes(3, 1);
    for (size_t i = 0; i < types->ItemTypes.size(); ++i) {
      // Type i gets the single template "items/item" plus i, which SetUp must have added before
      // the scene is built.
      types->ItemTypes[i].Templates = {
          templates.store.FindComponent<Game::BoxItemView>("items/item" + std::to_string(i))};
    }
    types->XRayMaterial = std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough);
    types->XRayDenyMaterial = std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough);
    types->OutlineMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Outline);
    return types;
  }

  // Boxes must be listed before the scene is built; the test's box models go in on first use.
  void FillBoxes() {
    // The list is kept when the scene is built again, which avoids double entries; it also means
    // that a box added after the first build is not picked up.
    if (!boxes->BoxSettings.empty()) {
      return;
    }
    for (const std::string& path : templates.store.Paths()) {
      // Searching backwards from index 0 can match only at the start, which makes this a test for
      // the prefix.
      if (path.rfind("boxes/", 0) == 0) {
        Game::BoxSettings entry;
        entry.Name = path;
        entry.Model = templates.store.FindComponent<Game::BoxView>(path);
        boxes->BoxSettings.push_back(entry);
      }
    }
  }

  // Creates the points in travel order and chains each one to the next; the last keeps no next
  // point, which marks the end of the line. The points are children of the line's object, but
  // their positions are given in world space.
  engine::Ref<Game::ConveyorLine> BuildLine(engine::Engine& e, const std::string& name,
                                            const std::vector<PointSpec>& points) {
    engine::GameObject& object = e.CreateGameObject(name);
    auto* line = object.AddComponent<Game::ConveyorLine>();
    Game::PathPoint* previous = nullptr;
    for (size_t i = 0; i < points.size(); ++i) {
      engine::GameObject& p =
          e.CreateGameObject(name + " " + std::to_string(i), &object.GetTransform());
      p.GetTransform().SetPosition(points[i].position);
      auto* point = p.AddComponent<Game::PathPoint>();
      point->cashedTransform = &p;
      point->state = points[i].state;
      if (previous != nullptr) {
        previous->nextPoint = point;
      }
      previous = point;
      line->points.push_back(point);
    }
    return line;
  }
};

}  // namespace testing_support
