/*
 * Checks a stack-like pool of one element type and the component that adds the shared pools object
 * to a run. Token writes each callback it receives into a list owned by the running test, which
 * makes the order of creation, activation and deactivation visible. Init must give the pool its
 * template before Get can make elements; Return and ReturnAll put them back on the stack, and
 * Dispose destroys them. The last test builds its own engines, because it is about what survives a
 * scene load and what starts anew with an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/log.hpp"
#include "engine/template_store.hpp"
#include "game/pools/objects_pool/objects_pool.hpp"
#include "game/pools/objects_pool/pools_check.hpp"

namespace {

// Tokens are made by the pool, which cannot hand them a list, so they reach the current test's
// list through this pointer. While it is null, calls go unrecorded.
std::vector<std::string>* g_calls = nullptr;

class Token : public Game::Utils::Pool::PoolElement {
 public:
  explicit Token(engine::GameObject& owner) : PoolElement(owner) {}
  void OnCreated() override { Record("created"); }
  void Activate() override {
    Record("activate");
    GetGameObject().SetActive(true);
  }
  void Deactivate() override {
    Record("deactivate");
    GetGameObject().SetActive(false);
  }

 protected:
  engine::Component* CloneInto(engine::GameObject& target) const override {
    return target.AddComponent<Token>();
  }

 private:
  void Record(const char* what) {
    if (g_calls != nullptr) {
      g_calls->push_back(what);
    }
  }
};

class ObjectsPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls = &calls;
    engine::GameObject& t = store.Create("token", "Token");
    // A position away from the origin shows that new elements are reset and do not keep the
    // template's place.
    t.GetTransform().SetLocalPosition({4, 4, 4});
    templateToken = t.AddComponent<Token>();
  }
  // Runs before the members are destroyed, so a token told something during the engine's teardown
  // records nothing, and no pointer to a dead list is left for the next test.
  void TearDown() override { g_calls = nullptr; }

  std::vector<std::string> calls;
  engine::Engine engine;
  engine::TemplateStore store{engine};
  engine::GameObject& root = engine.CreateGameObject("root");
  Token* templateToken = nullptr;
  Game::Utils::Pool::ObjectsPool<Token> pool{&root.GetTransform()};
};

TEST_F(ObjectsPoolTest, InitMakesElementsAtTheRootToldCreatedThenDeactivated) {
  pool.Init(templateToken, 3);
  // One element is told both things before the next is made, so the calls come in pairs and not as
  // three creations followed by three deactivations.
  EXPECT_EQ(calls, (std::vector<std::string>{"created", "deactivate", "created", "deactivate",
                                             "created", "deactivate"}));
  ASSERT_EQ(root.GetTransform().ChildCount(), 3);
  for (engine::Transform* child : root.GetTransform().Children()) {
    EXPECT_EQ(child->LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(child->GetGameObject().ActiveSelf());
  }
}

TEST_F(ObjectsPoolTest, GetTakesTheLastPushedFirstThenMakesMore) {
  pool.Init(templateToken, 3);
  std::vector<Token*> made;
  for (engine::Transform* child : root.GetTransform().Children()) {
    made.push_back(child->GetGameObject().GetComponent<Token>());
  }
  // The children stand in creation order, so made[2] was pushed last and is on top of the stack.
  EXPECT_EQ(pool.Get(), made[2]);
  EXPECT_EQ(pool.Get(), made[1]);
  EXPECT_EQ(pool.Get(), made[0]);
  Token* fourth = pool.Get();
  EXPECT_EQ(std::find(made.begin(), made.end(), fourth), made.end());
  EXPECT_TRUE(fourth->GetGameObject().ActiveSelf());
  EXPECT_EQ(root.GetTransform().ChildCount(), 4);
}

TEST_F(ObjectsPoolTest, ReturnResetsAndHandsTheSameOneOutAgain) {
  pool.Init(templateToken, 1);
  Token* token = pool.Get();
  // Both position and rotation are disturbed, so the checks below fail if Return resets just one
  // of them.
  token->GetTransform().SetLocalPosition({1, 2, 3});
  token->GetTransform().SetLocalEulerAngles({0, 30, 0});
  pool.Return(token);
  EXPECT_EQ(token->GetTransform().LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(token->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(pool.Get(), token);
}

TEST_F(ObjectsPoolTest, SecondReturnIsLoggedAndTheStackHoldsItOnce) {
  // A count of 0 still sets the template, so the first Get makes an element on demand.
  pool.Init(templateToken, 0);
  Token* token = pool.Get();
  pool.Return(token);
  engine::LogCapture log;
  pool.Return(token);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pool not exist element"));
  // Had the second return pushed the token again, this count would be 2 and the next two calls to
  // Get would hand the same token to two users.
  EXPECT_EQ(pool.FreeCount(), 1);
  EXPECT_EQ(pool.Get(), token);
  EXPECT_NE(pool.Get(), token);
}

TEST_F(ObjectsPoolTest, ReturnAllGoesInHandOutOrderAndDisposeDestroysTheObjects) {
  pool.Init(templateToken, 0);
  Token* a = pool.Get();
  Token* b = pool.Get();
  pool.ReturnAll();
  EXPECT_EQ(pool.ActiveCount(), 0);
  EXPECT_EQ(pool.Get(), b) << "a went back first, so b is on top";
  // At this point a is free and b is handed out, so the checks cover disposal of both kinds.
  pool.Dispose();
  EXPECT_FALSE(a->IsAlive());
  EXPECT_FALSE(b->GetGameObject().IsAlive());
  engine.Step(0.016f);
  EXPECT_EQ(root.GetTransform().ChildCount(), 0);
  EXPECT_NE(pool.Get(), nullptr) << "a disposed pool makes new elements";
}

// Each engine is one run of the app: the second engine makes its own pools object, once.
TEST(PoolsCheckTest, PoolsObjectIsMadeOncePerRun) {
  for (int run = 0; run < 2; ++run) {
    // The engine lives for one pass of the loop, so the second pass shows whether the added state
    // ends with it.
    engine::Engine engine;
    engine::TemplateStore store(engine);
    engine::GameObject& pools = store.Create("pools", "Pools");
    // The callback runs at each load of the scene, so the second load brings a new PoolsCheck that
    // must find the pools object already there.
    engine.RegisterScene("Game", [&](engine::Engine& e) {
      e.CreateGameObject("check").AddComponent<Game::PoolsCheck>()->Pools = &pools;
    });
    auto count = [&] {
      int n = 0;
      for (engine::GameObject* root : engine.PersistentScene().RootGameObjects()) {
        // A destroyed root may still be listed, so liveness is tested along with the name.
        n += root->IsAlive() && root->Name() == "Pools";
      }
      return n;
    };
    EXPECT_FALSE(Game::PoolsCheck::IsAdded()) << "run " << run;
    engine.LoadScene("Game");
    engine.Step(0.016f);
    EXPECT_EQ(count(), 1) << "run " << run;
    engine.LoadScene("Game");
    engine.Step(0.016f);
    EXPECT_EQ(count(), 1) << "run " << run;
    EXPECT_TRUE(Game::PoolsCheck::IsAdded());
  }
}

}  // namespace
