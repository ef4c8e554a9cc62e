/*
 * Drives a keyed object pool with a minimal component, Crate, as its element. The fixture builds
 * three templates in a store and registers a shared list of two under key 1, keeping a third aside
 * for tests that change the keys. A test calls PrepareTemplates to fill the pool, moves crates
 * between the free and active lists with GetItem, ReturnItem and ReturnAll, and reads both lists
 * back by key. A key the pool does not hold reads as a null list, not an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/template_store.hpp"
#include "game/pools/complex_pool/base_complex_pool_element.hpp"
#include "game/pools/complex_pool/complex_pool.hpp"

namespace {

class Crate : public Game::BaseComplexPoolElement<int32_t> {
 public:
  explicit Crate(engine::GameObject& owner) : BaseComplexPoolElement(owner) {}
  void Activate() override { GetGameObject().SetActive(true); }
  void Deactivate() override { GetGameObject().SetActive(false); }

 protected:
  // AddComponent gives a fresh Crate that knows nothing of its source, so the pool type has to be
  // carried over by hand.
  engine::Component* CloneInto(engine::GameObject& target) const override {
    auto* clone = target.AddComponent<Crate>();
    CopyPoolTypeTo(*clone);
    return clone;
  }
};

using Pool = Game::ComplexPool<int32_t, Crate>;

class ComplexPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed gives the engine's random numbers the same sequence in each test, so a pick
    // among free crates is repeatable.
    engine::Random::InitState(7);
    for (const char* name : {"red", "blue", "green"}) {
      engine::GameObject& t = store.Create(name, name);
      t.AddComponent<Crate>();
    }
    first = {Template("red"), Template("blue")};
    second = {Template("green")};
    pool.AddTemplates(1, first);
  }
  engine::Ref<Crate> Template(const char* name) { return store.FindComponent<Crate>(name); }
  // The list must not be null: it is dereferenced at once, so the key has to exist in the pool
  // before its names are asked for.
  std::vector<std::string> Names(const Pool::Instances* list) {
    std::vector<std::string> names;
    for (const auto& ref : *list) {
      names.push_back(ref->GetGameObject().Name());
    }
    return names;
  }

  // The members below take the engine or the root in their initialisers, so the engine has to be
  // declared first and is destroyed last.
  engine::Engine engine;
  engine::TemplateStore store{engine};
  engine::GameObject& root = engine.CreateGameObject("root");
  // The 3 is the number of instances per template: two templates under key 1 give 2 x 3 = 6
  // children of the root.
  Pool pool{&root.GetTransform(), 3};
  Pool::Templates first;
  Pool::Templates second;
};

TEST_F(ComplexPoolTest, WarmUpMakesInactiveNamedInstancesOfEachTemplateInOrder) {
  pool.PrepareTemplates();
  ASSERT_NE(pool.FreeObjects(1), nullptr);
  // An instance is named from its key and its template, so key 1 and "red" give "1_red". One
  // template's instances are finished before the next template's begin.
  EXPECT_EQ(Names(pool.FreeObjects(1)),
            (std::vector<std::string>{"1_red", "1_red", "1_red", "1_blue", "1_blue", "1_blue"}));
  EXPECT_TRUE(pool.ActiveObjects(1)->empty());
  for (const auto& crate : *pool.FreeObjects(1)) {
    EXPECT_FALSE(crate->GetGameObject().ActiveSelf());
    EXPECT_EQ(crate->PoolType(), 1);
    EXPECT_EQ(crate->GetTransform().Parent(), &root.GetTransform());
  }
  EXPECT_EQ(root.GetTransform().ChildCount(), 6);
}

TEST_F(ComplexPoolTest, ExhaustedKeyMakesAnotherAndUnknownKeyGivesNothing) {
  pool.PrepareTemplates();
  std::vector<Crate*> out;
  for (int i = 0; i < 6; ++i) {
    out.push_back(pool.GetItem(1));
    EXPECT_TRUE(out.back()->GetGameObject().ActiveSelf());
  }
  EXPECT_TRUE(pool.FreeObjects(1)->empty());
  // The free list is empty after six, so this crate has to be a new one, and it raises the root's
  // child count from 6 to 7.
  Crate* seventh = pool.GetItem(1);
  ASSERT_NE(seventh, nullptr);
  EXPECT_EQ(std::find(out.begin(), out.end(), seventh), out.end());
  EXPECT_EQ(pool.ActiveObjects(1)->size(), 7u);
  EXPECT_EQ(root.GetTransform().ChildCount(), 7);
  EXPECT_EQ(pool.GetItem(2), nullptr);
  EXPECT_EQ(root.GetTransform().ChildCount(), 7);
}

TEST_F(ComplexPoolTest, ReturningTwiceIsLoggedAndChangesNothing) {
  pool.PrepareTemplates();
  Crate* crate = pool.GetItem(1);
  pool.ReturnItem(crate);
  EXPECT_FALSE(crate->GetGameObject().ActiveSelf());
  EXPECT_EQ(pool.FreeObjects(1)->size(), 6u);
  // Capturing starts after the first return, so the message can come only from the second.
  engine::LogCapture log;
  pool.ReturnItem(crate);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Item already exist " + crate->GetGameObject().Name()));
  EXPECT_EQ(pool.FreeObjects(1)->size(), 6u);
  EXPECT_TRUE(pool.ActiveObjects(1)->empty());
}

TEST_F(ComplexPoolTest, KeyKeepsItsFirstTemplatesWhichAreSharedWithTheCaller) {
  // Key 1 already has a list, so this call neither replaces nor extends it: no "1_green" appears
  // below.
  pool.AddTemplates(1, second);
  first.pop_back();  // the pool sees the caller's list as it is now
  pool.PrepareTemplates();
  EXPECT_EQ(Names(pool.FreeObjects(1)), (std::vector<std::string>{"1_red", "1_red", "1_red"}));
}

TEST_F(ComplexPoolTest, ChangingTheKeysRetiresOldOnesWithTheirObjects) {
  pool.PrepareTemplates();
  Crate* out = pool.GetItem(1);
  pool.ClearTemplates();
  pool.AddTemplates(2, second);
  pool.PrepareTemplates();
  EXPECT_EQ(pool.FreeObjects(1), nullptr);
  EXPECT_EQ(pool.ActiveObjects(1), nullptr);
  EXPECT_EQ(Names(pool.FreeObjects(2)),
            (std::vector<std::string>{"2_green", "2_green", "2_green"}));
  EXPECT_FALSE(out->IsAlive()) << "the handed-out one was returned first, so it went too";
  // Liveness changes at once, but the child count is read after a frame, when the destroyed
  // objects have left the root. The three green crates remain.
  engine.Step(0.016f);
  EXPECT_EQ(root.GetTransform().ChildCount(), 3) << "retired instances took their objects along";
}

TEST_F(ComplexPoolTest, ReturnAllTakesEverythingBack) {
  pool.PrepareTemplates();
  Crate* a = pool.GetItem(1);
  Crate* b = pool.GetItem(1);
  pool.ReturnAll();
  EXPECT_FALSE(a->GetGameObject().ActiveSelf());
  EXPECT_FALSE(b->GetGameObject().ActiveSelf());
  // Two of the six were out, so the free list grows from 4 back to 6.
  EXPECT_EQ(pool.FreeObjects(1)->size(), 6u);
  EXPECT_TRUE(pool.ActiveObjects(1)->empty());
}

}  // namespace
