/*
 * Gives the tween tests an engine, an object named "box" with its transform, and the engine's
 * tweens. Nothing moves until a test calls Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "tween/tweens.hpp"

namespace tween_test {

// An engine with one object to animate, driven through whole frames.
class TweenFixture : public ::testing::Test {
 protected:
  // The default step of 0.25 is exact in binary, so repeated steps add up without rounding error.
  void Frames(int count, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) {
      engine.Step(dt);
    }
  }

  static engine::EngineOptions Seeded() {
    engine::EngineOptions options;
    options.seed = 7;
    return options;
  }

  // Has to stay the first member: the references below are initialized from it, in order of
  // declaration.
  engine::Engine engine{Seeded()};
  engine::GameObject& box = engine.CreateGameObject("box");
  engine::Transform& transform = box.GetTransform();
  tween::Tweens& tweens = tween::Tweens::Of(engine);
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float epsilon = 1e-4f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, epsilon)))
      << actual.x << ", " << actual.y << ", " << actual.z << " instead of " << expected.x << ", "
      << expected.y << ", " << expected.z;
}

}  // namespace tween_test
