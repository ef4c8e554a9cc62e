/*
 * Checks how a transform combines its local placement with those of its parents, and how parenting
 * affects activity and scene membership. The early tests use small hierarchies with results that
 * can be worked out by hand. The last one compares two identical chains, one read before a change
 * and one not, to show that values kept from an earlier read are refreshed. Each test makes its
 * own engine, so no objects are shared between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/engine.hpp"
#include "engine/ref.hpp"

namespace {

// Compares component by component with a tolerance of 1e-4, as rotations leave small rounding
// errors. A failure prints the first argument, so pass the computed value first.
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
  // The parent's scale applies first, then its rotation, then its position: (1, 0, 0) becomes (2,
  // 0, 0), then (0, 0, -2), then (10, 0, -2).
  child.GetTransform().SetLocalPosition({1, 0, 0});
  // Turning 90 degrees about y takes +x to -z.
  ExpectNear(child.GetTransform().Position(), {10, 0, -2});
  ExpectNear(child.GetTransform().LossyScale(), glm::vec3(2.0f));
  // The same path backwards: (10, 0, 4) less the parent's position is (0, 0, 4), turning back
  // gives (-4, 0, 0), and dividing by the scale 2 gives (-2, 0, 0).
  child.GetTransform().SetPosition({10, 0, 4});
  ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0});
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
  engine::Engine engine;
  auto& a = engine.CreateGameObject("a");
  a.GetTransform().SetPosition({5, 0, 0});
  auto& b = engine.CreateGameObject("b");
  b.GetTransform().SetPosition({1, 2, 3});
  // With true the world position stays and the local one is derived: (1, 2, 3) - (5, 0, 0) = (-4,
  // 2, 3). With false, further down, that local value is kept and becomes the world position once
  // there is no parent.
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
    // Compares what the rotations do to a vector and not the angles themselves, because different
    // Euler triples can describe the same turn.
    ExpectNear(glm::vec3(engine::QuatFromEuler(back) * glm::vec3(1, 2, 3)),
               glm::vec3(engine::QuatFromEuler(angles) * glm::vec3(1, 2, 3)));
  }
}

TEST(TransformTest, SwitchingOffAParentSwitchesOffItsChildrenInTheHierarchy) {
  engine::Engine engine;
  auto& parent = engine.CreateGameObject("parent");
  auto& child = engine.CreateGameObject("child", &parent.GetTransform());
  parent.SetActive(false);
  // ActiveSelf is the object's own switch and is untouched by the parent. ActiveInHierarchy also
  // needs the parents to be on, so the child comes back without being switched on itself.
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
  // The reference turns false if its object is destroyed, so it can tell after the load whether
  // the guest survived.
  engine::Ref<engine::GameObject> guestRef = &guest;
  engine.LoadScene("Main");
  engine.Step(0.016f);
  EXPECT_TRUE(guestRef) << "it moved with its parent out of the unloaded scene";
  EXPECT_EQ(keeper.GetTransform().ChildCount(), 1);
}

// Values a transform keeps from one read to the next are exactly those a fresh hierarchy of the
// same placements gives, after any change anywhere above it.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
  struct Change {
    const char* name;
    std::function<void(engine::Transform&)> apply;
  };
  const std::vector<Change> changes = {
      {"SetLocalPosition",
       [](engine::Transform& t) {
         t.SetLocalPosition({3, -1, 2});
       }},
      {"SetLocalRotation",
       [](engine::Transform& t) {
         t.SetLocalRotation(engine::QuatFromEuler({10, 20, 30}));
       }},
      {"SetLocalScale",
       [](engine::Transform& t) {
         t.SetLocalScale({1, 2, 3});
       }},
      {"SetLocalEulerAngles",
       [](engine::Transform& t) {
         t.SetLocalEulerAngles({0, 45, 0});
       }},
      {"SetPosition",
       [](engine::Transform& t) {
         t.SetPosition({-5, 4, 1});
       }},
      {"SetRotation",
       [](engine::Transform& t) {
         t.SetRotation(engine::QuatFromEuler({80, 0, 10}));
       }},
      {"SetEulerAngles",
       [](engine::Transform& t) {
         t.SetEulerAngles({0, 0, 60});
       }},
      {"Rotate",
       [](engine::Transform& t) {
         t.Rotate({15, 0, 0});
       }},
      {"LookAt",
       [](engine::Transform& t) {
         t.LookAt({4, 5, 6});
       }},
      {"SetParent", [](engine::Transform& t) { t.SetParent(nullptr, false); }},
  };
  // Each level gets a different k, so no two levels share a placement. For k = 2 that is position
  // (2, 4, -2), angles (10, 20, 30) and scale 1.2.
  auto place = [](engine::Transform& t, float k) {
    t.SetLocalPosition({k, 2 * k, -k});
    t.SetLocalEulerAngles({5 * k, 10 * k, 15 * k});
    t.SetLocalScale(glm::vec3(1.0f + 0.1f * k));
  };
  auto read = [](const engine::Transform& t) {
    return std::make_tuple(t.Position(), t.Rotation(), t.LossyScale(), t.LocalToWorldMatrix(),
                           t.WorldToLocalMatrix());
  };
  for (const Change& change : changes) {
    // The change is applied in turn to the root, the middle and the leaf, while the leaf is what
    // gets compared. For SetParent on the root nothing moves, as it has no parent to lose.
    for (int changed = 0; changed < 3; ++changed) {
      engine::Engine engine;
      // Two chains root - middle - leaf; the first one's leaf is read before the change.
      std::vector<engine::Transform*> kept;
      std::vector<engine::Transform*> fresh;
      for (auto* chain : {&kept, &fresh}) {
        engine::Transform* parent = &engine.CreateGameObject("top").GetTransform();
        chain->push_back(parent);
        for (int i = 1; i < 3; ++i) {
          parent = &engine.CreateGameObject("below", parent).GetTransform();
          chain->push_back(parent);
        }
        for (int i = 0; i < 3; ++i) {
          place(*(*chain)[static_cast<size_t>(i)], static_cast<float>(i + 1));
        }
      }
      // These reads are the point of the test: they make the leaf and the middle of the first
      // chain hold values from before the change. Without them both chains would be in the same
      // state.
      read(*kept[2]);
      read(*kept[1]);
      change.apply(*kept[static_cast<size_t>(changed)]);
      change.apply(*fresh[static_cast<size_t>(changed)]);
      // Compares exactly, without a tolerance. Both chains went through the same placements and
      // the same change, so a kept value that was not refreshed shows up as a difference.
      EXPECT_TRUE(read(*kept[2]) == read(*fresh[2])) << change.name << " of level " << changed;
    }
  }
}

}  // namespace
