/*
 * Checks how a MonoSingleton is found, created and forgotten, and when UpdateManager clears its
 * static event. A test sets up its engine first, because the static lookups work on the scene of
 * the running engine. Object counts in the active scene then tell an instance that was found from
 * one that was made.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/core/update_manager.hpp"

namespace {

class Radio : public MonoSingleton<Radio> {
 public:
  using MonoSingleton::MonoSingleton;
};

TEST(MonoSingletonTest, SwitchedOffInstanceIsFoundNotCreatedAgain) {
  engine::Engine engine;
  auto& object = engine.CreateGameObject("radio object");
  Radio* radio = object.AddComponent<Radio>();
  object.SetActive(false);
  EXPECT_EQ(Radio::Instance(), radio);
  EXPECT_EQ(Radio::Single(), radio);
  EXPECT_EQ(engine.ActiveScene().Objects().size(), 1u);
}

TEST(MonoSingletonTest, MissingInstanceIsCreatedOnceUnderTheClassName) {
  engine::Engine engine;
  Radio* made = Radio::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetGameObject().Name(), "Radio");
  EXPECT_EQ(Radio::Instance(), made);
  EXPECT_EQ(engine.ActiveScene().Objects().size(), 1u);
}

TEST(MonoSingletonTest, FindInstanceFindsButNeverCreates) {
  engine::Engine engine;
  EXPECT_EQ(Radio::FindInstance(), nullptr);
  EXPECT_TRUE(engine.ActiveScene().Objects().empty());
  auto& object = engine.CreateGameObject("radio object");
  Radio* radio = object.AddComponent<Radio>();
  object.SetActive(false);
  EXPECT_EQ(Radio::FindInstance(), radio);
  // No step runs between this destroy and the next lookup, so a destroyed instance must stop being
  // found at once.
  engine.Destroy(radio);
  EXPECT_EQ(Radio::FindInstance(), nullptr);
}

TEST(MonoSingletonTest, DestroyingADuplicateDestroysTheRegisteredInstanceToo) {
  engine::Engine engine;
  Radio* first = engine.CreateGameObject("a").AddComponent<Radio>();
  Radio* second = engine.CreateGameObject("b").AddComponent<Radio>();
  ASSERT_EQ(Radio::Instance(), first);
  // The Ref turns false once its target is destroyed, which a raw pointer could not show.
  engine::Ref<Radio> firstRef = first;
  engine.Destroy(second);
  engine.Step(0.016f);
  EXPECT_FALSE(firstRef);
  // The next lookup searches again and, finding nothing, makes a new one.
  Radio* next = Radio::Instance();
  EXPECT_NE(next, nullptr);
  EXPECT_EQ(next->GetGameObject().Name(), "Radio");
}

TEST(MonoSingletonTest, CheckOnScreenResetsOnlyBeforeADispatcherStarted) {
  engine::Engine engine;
  auto noop = engine::Delegate<>::FromCallable([] {});
  // The flag is static, so it is set here rather than relying on what an earlier test left behind.
  UpdateManager::_onScene = false;
  UpdateManager::UpdateThis.Add(noop);
  UpdateManager::CheckOnScreen();
  EXPECT_FALSE(UpdateManager::UpdateThis.HasSubscribers());
  EXPECT_EQ(engine.ActiveScene().Objects().front()->Name(), "UpdateManager");
  engine.Step(0.016f);  // the created dispatcher starts
  EXPECT_TRUE(UpdateManager::_onScene);
  UpdateManager::UpdateThis.Add(noop);
  UpdateManager::CheckOnScreen();
  EXPECT_TRUE(UpdateManager::UpdateThis.HasSubscribers());
  // The event is static too and outlives this engine, so the dispatcher is reset before the test
  // ends.
  UpdateManager::Single()->Reset();
}

}  // namespace
