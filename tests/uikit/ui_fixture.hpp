#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "uikit/canvas.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/touch_input.hpp"

namespace uikit_test {

// An engine with one canvas on a 540 × 960 screen (half the reference: 0.5 pixels per unit),
// driven through whole frames; presses go through the engine's input state.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine.GetInput().SetScreenSize(540, 960);
    canvasObject.AddComponent<uikit::RectTransform>();
    canvas = canvasObject.AddComponent<uikit::Canvas>();
    touch = canvasObject.AddComponent<uikit::TouchInput>();
  }

  static engine::EngineOptions Seeded() {
    engine::EngineOptions options;
    options.seed = 11;
    return options;
  }

  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) {
      engine.Step(dt);
    }
  }

  // An element placed at an anchor of its parent, with its pivot there.
  engine::GameObject& Element(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                              glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    engine::GameObject& object =
        engine.CreateGameObject(name, parent != nullptr ? parent : &canvasObject.GetTransform());
    object.AddComponent<uikit::RectTransform>()->Place(anchor, pivot, size);
    return object;
  }

  // A press and a release at one point, each in a frame of its own.
  void Tap(glm::vec2 at) {
    engine.GetInput().PressPointer(at);
    Frames(1);
    engine.GetInput().ReleasePointer(at);
    Frames(1);
  }

  engine::Engine engine{Seeded()};
  engine::GameObject& canvasObject = engine.CreateGameObject("Canvas");
  uikit::Canvas* canvas = nullptr;
  uikit::TouchInput* touch = nullptr;
};

}  // namespace uikit_test
