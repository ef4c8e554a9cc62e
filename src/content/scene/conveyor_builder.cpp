/*
 * Turns a checked layout into scene objects in two passes. The first creates the lines with their
 * points and records each line under its name; the second turns the names in the layout into
 * pointers through that record. Two passes are needed because a line may hand over to one that is
 * built after it.
 */
#include "content/scene/conveyor_builder.hpp"

#include "engine/engine.hpp"
#include "game/conveyor/conveyor_line.hpp"
#include "game/conveyor/path_point.hpp"
#include "game/conveyor/path_settings.hpp"

namespace content {
namespace {

// Linear search in build order, so the first of two equal names wins. An unknown name gives null,
// which the callers store without a test.
engine::Ref<Game::ConveyorLine> Named(
    const std::vector<std::pair<std::string, Game::ConveyorLine*>>& built,
    const std::string& name) {
  for (const auto& [lineName, line] : built) {
    if (lineName == name) {
      return line;
    }
  }
  return nullptr;
}

}  // namespace

Game::PathSettings& BuildConveyor(engine::Engine& engine, const ConveyorLayout& layout) {
  engine::GameObject& root = engine.CreateGameObject("Conveyor");
  std::vector<std::pair<std::string, Game::ConveyorLine*>> built;
  for (const ConveyorLineLayout& lineLayout : layout.lines) {
    engine::GameObject& object = engine.CreateGameObject(lineLayout.name, &root.GetTransform());
    auto* line = object.AddComponent<Game::ConveyorLine>();
    Game::PathPoint* previous = nullptr;
    for (size_t i = 0; i < lineLayout.points.size(); ++i) {
      engine::GameObject& pointObject =
          engine.CreateGameObject("Point " + std::to_string(i), &object.GetTransform());
      pointObject.GetTransform().SetPosition(lineLayout.points[i].position);
      auto* point = pointObject.AddComponent<Game::PathPoint>();
      point->cashedTransform = &pointObject;
      point->state = lineLayout.points[i].state;
      // Chains the points in layout order; the last point gets no successor here.
      if (previous != nullptr) {
        previous->nextPoint = point;
      }
      line->points.push_back(point);
      previous = point;
    }
    built.emplace_back(lineLayout.name, line);
  }
  // The lookup on the left always succeeds, since built holds an entry for each of these lines.
  for (const ConveyorLineLayout& lineLayout : layout.lines) {
    if (!lineLayout.nextLine.empty()) {
      Named(built, lineLayout.name)->nextLine = Named(built, lineLayout.nextLine);
    }
  }
  auto* paths = engine.CreateGameObject("PathSettings").AddComponent<Game::PathSettings>();
  paths->XRayLine = Named(built, layout.xrayLine);
  paths->AcceptLine = Named(built, layout.acceptLine);
  paths->DenyLine = Named(built, layout.denyLine);
  for (const std::string& name : layout.startLines) {
    paths->StartLines.push_back(Named(built, name));
  }
  // Keeps the order of updateOrder, which is the order the lines are stepped in.
  for (const std::string& name : layout.updateOrder) {
    paths->Lines.push_back(Named(built, name));
  }
  return *paths;
}

}  // namespace content
