#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/engine.hpp"
#include "engine/ref.hpp"

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST(TransformTest, WorldPlacementFollowsParentRotationScaleAndPosition) {
  engine::Engine engine;
  auto& parent = engine.CreateGameObject("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
  auto& child = engine.CreateGameObject("child", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({1, 0, 0});
  // Turning 90 degrees about y takes +x to -z.
  ExpectNear(child.GetTransform().Position(), {10, 0, -2});
  ExpectNear(child.GetTransform().LossyScale(), glm::vec3(2.0f));
  child.GetTransform().SetPosition({10, 0, 4});
  ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0});
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
  engine::Engine engine;
  auto& a = engine.CreateGameObject("a");
  a.GetTransform().SetPosition({5, 0, 0});
  auto& b = engine.CreateGameObject("b");
  b.GetTransform().SetPosition({1, 2, 3});
  b.GetTransform().SetParent(&a.GetTransform(), true);
  ExpectNear(b.GetTransform().Position(), {1, 2, 3});
  ExpectNear(b.GetTransform().LocalPosition(), {-4, 2, 3});
  b.GetTransform().SetParent(nullptr, false);
  ExpectNear(b.GetTransform().Position(), {-4, 2, 3});
  EXPECT_EQ(engine.ActiveScene().RootGameObjects().size(), 2u);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  for (const glm::vec3 angles :
       {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(45, 0, 90)}) {
    const glm::vec3 back = engine::EulerFromQuat(engine::QuatFromEuler(angles));
    ExpectNear(glm::vec3(engine::QuatFromEuler(back) * glm::vec3(1, 2, 3)),
               glm::vec3(engine::QuatFromEuler(angles) * glm::vec3(1, 2, 3)));
  }
}

TEST(TransformTest, SwitchingOffAParentSwitchesOffItsChildrenInTheHierarchy) {
  engine::Engine engine;
  auto& parent = engine.CreateGameObject("parent");
  auto& child = engine.CreateGameObject("child", &parent.GetTransform());
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(TransformTest, ChildTakenIntoAnotherScenesParentGoesWithThatScene) {
  engine::Engine engine;
  engine.RegisterScene("Main", [](engine::Engine&) {});
  auto& keeper = engine.CreateGameObject("keeper");
  engine.DontDestroyOnLoad(keeper);
  auto& guest = engine.CreateGameObject("guest");
  guest.GetTransform().SetParent(&keeper.GetTransform());
  EXPECT_EQ(&guest.GetScene(), &engine.PersistentScene());
  engine::Ref<engine::GameObject> guestRef = &guest;
  engine.LoadScene("Main");
  engine.Step(0.016f);
  EXPECT_TRUE(guestRef) << "it moved with its parent out of the unloaded scene";
  EXPECT_EQ(keeper.GetTransform().ChildCount(), 1);
}

}  // namespace
