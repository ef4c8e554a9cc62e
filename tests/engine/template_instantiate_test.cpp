/*
 * Checks that objects kept in a template store stay dormant and that instantiating one yields a
 * live, independent copy. The fixture builds a three-level template whose components point at each
 * other, at objects inside the template and at one object outside it. Cloning goes through two
 * component hooks: one copies the fields as they are, the other redirects references that lead
 * into the template. Component hooks write to a shared call list through a global pointer, so the
 * tests can compare the exact order in which copies wake, enable and start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/log.hpp"
#include "engine/template_store.hpp"

namespace {

// Points at the running fixture's list between SetUp and TearDown and is null otherwise. Hooks
// that run while the fixture's members are being destroyed therefore record nothing.
std::vector<std::string>* g_calls = nullptr;

// A component with settings and references, recording its hooks.
class Part : public engine::Component {
 public:
  using Component::Component;

  std::string label;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Part> partner;
  std::vector<engine::Ref<engine::GameObject>> markers;
  bool sawPartnerAtAwake = false;

 protected:
  void Awake() override {
    Record("Awake");
    sawPartnerAtAwake = partner && partner->label != "";
  }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  // Copies the references unchanged, so right after this call they still lead to the template's
  // own objects; RemapReferences has to follow. sawPartnerAtAwake is left out on purpose of the
  // copy: a clone starts with false and works it out in its own Awake.
  engine::Component* CloneInto(engine::GameObject& owner) const override {
    auto* clone = owner.AddComponent<Part>();
    clone->label = label;
    clone->target = target;
    clone->partner = partner;
    clone->markers = markers;
    return clone;
  }
  // Each reference field must be listed here as well as in CloneInto. One that is copied but not
  // remapped would keep a clone tied to the template's objects.
  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(target);
    map.Remap(partner);
    map.Remap(markers);
  }

 private:
  // The label is read when the hook runs, so an expected entry such as "root.Awake" also proves
  // that the label was copied before waking. Too early a hook would be recorded as ".Awake".
  void Record(const char* hook) {
    if (g_calls != nullptr) {
      g_calls->push_back(label + "." + hook);
    }
  }
};

// Has no clone hook.
class Plain : public engine::Component {
 public:
  using Component::Component;
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }

  // root (Part "root") -> child (Part "child", switched off when asked) -> grandchild marker
  engine::GameObject& MakeTemplate(bool childActive = true) {
    engine::GameObject& root = store.Create("things/root", "Root");
    root.SetTag("Case");
    root.SetLayer(2);
    engine::GameObject& child = store.CreateObject("Child", &root);
    child.GetTransform().SetLocalPosition({1, 2, 3});
    child.SetActive(childActive);
    engine::GameObject& marker = store.CreateObject("Marker", &child);
    marker.GetTransform().SetLocalScale({2, 2, 2});
    auto* rootPart = root.AddComponent<Part>();
    auto* childPart = child.AddComponent<Part>();
    rootPart->label = "root";
    childPart->label = "child";
    // The two parts refer to each other, so neither reference can be resolved by cloning the
    // objects in one order and linking as you go: the copy of the partner may not exist yet.
    rootPart->partner = childPart;
    childPart->partner = rootPart;
    rootPart->target = &marker;
    // Mixes a grandchild, a child and an object outside the template, so one list shows both
    // remapped and untouched entries with their order kept.
    rootPart->markers = {&marker, &child, outside};
    childPart->target = outside;
    return root;
  }

  std::vector<std::string> calls;
  // Declared before store and outside because both initialisers use it. Members are destroyed in
  // reverse order, so the store goes before the engine it refers to.
  engine::Engine engine;
  engine::TemplateStore store{engine};
  engine::GameObject* outside = &engine.CreateGameObject("outside");
};

TEST_F(TemplateTest, TemplatesGetNoHooksAndSurviveSceneLoads) {
  engine.RegisterScene("Main", [](engine::Engine& e) { e.CreateGameObject("scene object"); });
  MakeTemplate();
  // A frame passes both before and after the scene load, so a template wrongly treated as a scene
  // object would have had time to start, or to vanish with the old scene.
  engine.Step(0.016f);
  engine.LoadScene("Main");
  engine.Step(0.016f);
  EXPECT_TRUE(calls.empty());
  ASSERT_NE(store.Find("things/root"), nullptr);
  EXPECT_EQ(store.Find("things/root")->Name(), "Root");
  EXPECT_EQ(store.FindComponent<Part>("things/root")->label, "root");
  EXPECT_EQ(store.Find("things/none"), nullptr);
  EXPECT_EQ(store.Paths(), std::vector<std::string>{"things/root"});
}

TEST_F(TemplateTest, PathsAreRegisteredOnceAndOnlyForRootsOfTheStore) {
  engine::GameObject& root = MakeTemplate();
  EXPECT_THROW(store.Create("things/root", "Again"), std::invalid_argument);
  // Register reports refusal by returning false, whereas Create throws on a path already taken.
  // Refused here are a child of a template and an object living in an ordinary scene.
  EXPECT_FALSE(store.Register("things/child", root.GetTransform().GetChild(0)->GetGameObject()));
  EXPECT_FALSE(store.Register("things/live", *outside));
}

TEST_F(TemplateTest, CloneCopiesTheHierarchyAndPointsInnerReferencesIntoIt) {
  engine::GameObject& original = MakeTemplate();
  engine::GameObject& clone = engine::Instantiate(original);
  EXPECT_NE(&clone, &original);
  EXPECT_EQ(&clone.GetScene(), &engine.ActiveScene());
  EXPECT_EQ(clone.Name(), "Root");
  EXPECT_EQ(clone.Tag(), "Case");
  EXPECT_EQ(clone.Layer(), 2);
  ASSERT_EQ(clone.GetTransform().ChildCount(), 1);
  engine::GameObject& child = clone.GetTransform().GetChild(0)->GetGameObject();
  ASSERT_EQ(child.GetTransform().ChildCount(), 1);
  engine::GameObject& marker = child.GetTransform().GetChild(0)->GetGameObject();
  EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(marker.GetTransform().LocalScale(), glm::vec3(2, 2, 2));

  auto* rootPart = clone.GetComponent<Part>();
  auto* childPart = child.GetComponent<Part>();
  ASSERT_NE(rootPart, nullptr);
  ASSERT_NE(childPart, nullptr);
  EXPECT_EQ(rootPart->partner.Get(), childPart);
  EXPECT_EQ(childPart->partner.Get(), rootPart);
  EXPECT_EQ(rootPart->target.Get(), &marker);
  EXPECT_EQ(rootPart->markers[0].Get(), &marker);
  EXPECT_EQ(rootPart->markers[1].Get(), &child);
  EXPECT_EQ(rootPart->markers[2].Get(), outside) << "references outside the template stay";
  EXPECT_EQ(childPart->target.Get(), outside);
  // The template is untouched.
  EXPECT_EQ(original.GetComponent<Part>()->target.Get(),
            &original.GetTransform().GetChild(0)->GetChild(0)->GetGameObject());
}

TEST_F(TemplateTest, CloneWakesParentBeforeChildOnceCompleteAndStartsNextFrame) {
  engine::GameObject& original = MakeTemplate();
  engine::GameObject& clone = engine::Instantiate(original);
  // Waking and enabling go object by object: the root gets both hooks before the child gets its
  // first. Start is missing from the list because it waits for the next Step.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
  EXPECT_TRUE(clone.GetComponent<Part>()->sawPartnerAtAwake)
      << "every component of the clone exists and is set before the first creation hook";
  calls.clear();
  engine.Step(0.016f);
  EXPECT_EQ(calls, (std::vector<std::string>{"root.Start", "child.Start"}));
}

TEST_F(TemplateTest, SwitchedOffPartsAndDisabledComponentsStaySoInTheClone) {
  engine::GameObject& original = MakeTemplate(false);
  original.GetComponent<Part>()->SetEnabled(false);
  engine::GameObject& clone = engine::Instantiate(original);
  engine::GameObject& child = clone.GetTransform().GetChild(0)->GetGameObject();
  EXPECT_FALSE(child.ActiveSelf());
  EXPECT_FALSE(clone.GetComponent<Part>()->Enabled());
  // The root object is active, so its part wakes even though the component is disabled. The
  // child's object is off, so its part records nothing until SetActive(true) below brings both
  // overdue hooks.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake"}))
      << "a disabled component wakes without its enable hook; a switched-off part sleeps";
  calls.clear();
  child.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(TemplateTest, PlacementForms) {
  engine::GameObject& original = MakeTemplate();
  original.GetTransform().SetLocalPosition({5, 0, 0});
  engine::GameObject& parent = engine.CreateGameObject("parent");
  parent.GetTransform().SetPosition({0, 10, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});

  engine::GameObject& local = engine::Instantiate(original, &parent.GetTransform());
  EXPECT_EQ(local.GetTransform().Parent(), &parent.GetTransform());
  // The template's position is taken as local to the new parent. With the parent at (0, 10, 0) and
  // turned 90 degrees about y, local (5, 0, 0) lies at world (0, 10, -5).
  EXPECT_EQ(local.GetTransform().LocalPosition(), glm::vec3(5, 0, 0));

  const glm::quat turn = engine::QuatFromEuler({0, 45, 0});
  engine::GameObject& world =
      engine::Instantiate(original, glm::vec3(1, 2, 3), turn, &parent.GetTransform());
  EXPECT_EQ(world.GetTransform().Parent(), &parent.GetTransform());
  // This form takes a world placement, so the parent's is undone first: world (1, 2, 3) becomes
  // local (-3, -8, 1) under this parent. The round trip through the rotation costs some precision,
  // hence the tolerance.
  const glm::vec3 p = world.GetTransform().Position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(glm::abs(glm::dot(world.GetTransform().Rotation(), turn)), 1.0f, 1e-5);

  engine::GameObject& root = engine::Instantiate(original, glm::vec3(7, 0, 0), turn);
  EXPECT_EQ(root.GetTransform().Parent(), nullptr);
  EXPECT_EQ(root.GetTransform().Position(), glm::vec3(7, 0, 0));
}

TEST_F(TemplateTest, TypedFormReturnsTheCloneOfTheComponent) {
  engine::GameObject& original = MakeTemplate();
  // The child's part is chosen, so only the child and its marker are cloned. The root part is not
  // among the copied objects, and the clone's partner goes on pointing at the template's root
  // part.
  Part* templatePart = original.GetTransform().GetChild(0)->GetGameObject().GetComponent<Part>();
  Part* clone = engine::Instantiate(*templatePart);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, templatePart);
  EXPECT_EQ(clone->label, "child");
  EXPECT_EQ(clone->GetGameObject().GetTransform().Parent(), nullptr)
      << "the component's object is the root of the clone";
  EXPECT_EQ(clone->partner.Get(), templatePart->partner.Get())
      << "the root part is outside what was cloned";
}

TEST_F(TemplateTest, ComponentWithoutCloneHookIsLeftOutWithAnError) {
  // Has to exist before Instantiate runs, so that the error logged there is captured.
  engine::LogCapture log;
  engine::GameObject& original = store.Create("plain", "Plain thing");
  original.AddComponent<Plain>();
  Plain* none = engine::Instantiate(*original.GetComponent<Plain>());
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Plain thing\" cannot be cloned"));
}

}  // namespace
