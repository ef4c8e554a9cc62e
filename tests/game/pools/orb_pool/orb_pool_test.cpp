/*
 * Tests spawning and despawning of cloned game objects through the static OrbPool facade and the
 * scene component that holds the clones. A spawn looks for an enabled pool serving the template
 * and makes one if there is none; the pool then reuses a despawned clone or makes a new one, and a
 * static table links the clone to its pool. Despawn follows that link back, so an object without a
 * link is treated as foreign and destroyed. Tests either let the facade make the pool or build one
 * with chosen settings first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/template_store.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/pools/orb_pool/orb_pool_poolable.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"

namespace {

using OrbPoolObject::OrbPool;
using OrbPoolObject::OrbPoolPoolable;
using OrbPoolObject::OrbPoolSceneObject;

// Counts how often its object is switched on and off. A clone starts from zero because CloneInto
// copies no counts.
class Tracker : public engine::Component {
 public:
  using Component::Component;
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  engine::Component* CloneInto(engine::GameObject& target) const override {
    return target.AddComponent<Tracker>();
  }
};

class OrbPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The link table is static and would otherwise carry entries for clones of an earlier test's
    // engine.
    OrbPool::Links().Clear();
    templateObject = &store.Create("orb", "Orb");
    templateObject->AddComponent<Tracker>();
  }

  int PoolObjectCount() {
    int count = 0;
    for (engine::GameObject* root : engine.ActiveScene().RootGameObjects()) {
      // rfind with start 0 can match only at the beginning, so this is a prefix test: "Pool (Orb)"
      // counts and "editor pool" does not.
      count += root->Name().rfind("Pool (", 0) == 0 ? 1 : 0;
    }
    return count;
  }
  OrbPoolSceneObject& PoolOf(engine::GameObject* templ) {
    OrbPoolSceneObject* pool = OrbPoolSceneObject::FindPoolByTemplate(templ);
    // ASSERT_NE returns without a value and so cannot be used in a function that returns a
    // reference. Callers must have an enabled pool for the template.
    EXPECT_NE(pool, nullptr);
    return *pool;
  }
  // A pool set up as the editor would: settings in place before it wakes.
  OrbPoolSceneObject& MakePool(int32_t preload, int32_t capacity, bool recycle, bool stamp) {
    auto& holder = engine.CreateGameObject("editor pool");
    holder.SetActive(false);
    auto* pool = holder.AddComponent<OrbPoolSceneObject>();
    pool->Template = templateObject;
    pool->Preload = preload;
    pool->Capacity = capacity;
    pool->Recycle = recycle;
    pool->Stamp = stamp;
    // Switching the holder on wakes the pool, and the preloaded clones exist by the time this
    // returns.
    holder.SetActive(true);
    return *pool;
  }

  engine::Engine engine;
  engine::TemplateStore store{engine};
  engine::GameObject* templateObject = nullptr;
  const glm::quat identity{1, 0, 0, 0};
};

TEST_F(OrbPoolTest, FirstSpawnMakesOneNamedPoolThatLaterSpawnsUse) {
  engine::GameObject* a = OrbPool::Spawn(templateObject);
  engine::GameObject* b = OrbPool::Spawn(templateObject, glm::vec3(1, 0, 0), identity);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(PoolObjectCount(), 1);
  OrbPoolSceneObject& pool = PoolOf(templateObject);
  EXPECT_EQ(pool.GetGameObject().Name(), "Pool (Orb)");
  EXPECT_EQ(pool.Spawned(), 2);
  EXPECT_EQ(a->Name(), "Orb");
  // The link exists while the clone is out; it is what lets Despawn find the right pool from the
  // object alone.
  EXPECT_EQ(OrbPool::Links().Find(a), &pool);
  EXPECT_EQ(OrbPool::Links().Count(), 2u);
  EXPECT_EQ(b->GetTransform().Position(), glm::vec3(1, 0, 0));
}

TEST_F(OrbPoolTest, ReuseGivesTheSameObjectBackAtTheNewPlaceAndParent) {
  engine::GameObject* first = OrbPool::Spawn(templateObject);
  auto* tracker = first->GetComponent<Tracker>();
  OrbPool::Despawn(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->GetTransform().Parent(), &PoolOf(templateObject).GetTransform());
  EXPECT_FALSE(OrbPool::Links().Contains(first));
  auto& parent = engine.CreateGameObject("parent");
  // A parent away from the origin tells local from world placement: the requested y of 2 is local,
  // so the world y is 2 + 10 = 12.
  parent.GetTransform().SetPosition({0, 10, 0});
  engine::GameObject* again =
      OrbPool::Spawn(templateObject, glm::vec3(1, 2, 3), identity, &parent.GetTransform());
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(again->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(again->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(again->GetTransform().Position(), glm::vec3(1, 12, 3));
  // One enable comes from the first spawn and one from the reuse, with the despawn's disable
  // between them.
  EXPECT_EQ(tracker->enables, 2);
  EXPECT_EQ(tracker->disables, 1);
}

TEST_F(OrbPoolTest, CapacityWithoutRecyclingRefusesUntilOneComesBack) {
  OrbPoolSceneObject& pool = MakePool(0, 2, false, false);
  engine::GameObject* a = OrbPool::Spawn(templateObject);
  engine::GameObject* b = OrbPool::Spawn(templateObject);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  engine::LogCapture log;
  EXPECT_EQ(OrbPool::Spawn(templateObject), nullptr);
  // Refusal at capacity is an ordinary answer, not a fault, so nothing is logged.
  EXPECT_TRUE(log.Entries().empty());
  OrbPool::Despawn(a);
  EXPECT_EQ(OrbPool::Spawn(templateObject), a);
  EXPECT_EQ(pool.Total(), 2);
  EXPECT_EQ(PoolObjectCount(), 0) << "the editor's pool serves; no facade pool is made";
}

TEST_F(OrbPoolTest, CapacityWithRecyclingTakesTheOldestBack) {
  OrbPoolSceneObject& pool = MakePool(0, 2, true, false);
  engine::GameObject* a = OrbPool::Spawn(templateObject);
  engine::GameObject* b = OrbPool::Spawn(templateObject);
  auto* tracker = a->GetComponent<Tracker>();
  // Both places are taken, so the pool takes back a, the oldest, and hands it out again at the new
  // position.
  engine::GameObject* c = OrbPool::Spawn(templateObject, glm::vec3(5, 0, 0), identity);
  EXPECT_EQ(c, a);
  EXPECT_EQ(c->GetTransform().Position(), glm::vec3(5, 0, 0));
  EXPECT_EQ(OrbPool::Links().Find(c), &pool);
  // The recycled clone's link is renewed, not added a second time, so two clones still mean two
  // links.
  EXPECT_EQ(OrbPool::Links().Count(), 2u);
  EXPECT_EQ(pool.GetSpawned(0), b);
  EXPECT_EQ(pool.GetSpawned(1), a) << "the recycled clone is now the newest";
  EXPECT_EQ(tracker->disables, 1) << "switched off and on again";
  EXPECT_EQ(tracker->enables, 2);
  EXPECT_EQ(pool.Total(), 2);
}

TEST_F(OrbPoolTest, PreloadMakesStampedInactiveClonesUnderThePool) {
  // A capacity of 0 does not hold back the preload of 3, so zero stands for no limit here, unlike
  // the 2 in the capacity tests.
  OrbPoolSceneObject& pool = MakePool(3, 0, false, true);
  ASSERT_EQ(pool.Despawned(), 3);
  EXPECT_EQ(pool.Spawned(), 0);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* clone = pool.GetDespawned(i);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "Orb " + std::to_string(i));
    EXPECT_FALSE(clone->ActiveSelf());
    EXPECT_EQ(clone->GetTransform().Parent(), &pool.GetTransform());
  }
  // With three clones the valid indexes are 0 to 2; one outside that range gives null.
  EXPECT_EQ(pool.GetDespawned(3), nullptr);
  EXPECT_EQ(pool.GetDespawned(-1), nullptr);
  engine::GameObject* reused = OrbPool::Spawn(templateObject);
  ASSERT_EQ(reused, pool.GetSpawned(0));
  EXPECT_EQ(reused->Name(), "Orb 2") << "the last one made is reused first";
}

TEST_F(OrbPoolTest, CloneDestroyedWhileDespawnedIsSkipped) {
  OrbPoolSceneObject& pool = MakePool(2, 0, false, false);
  engine::GameObject* last = pool.GetDespawned(1);
  engine::GameObject* other = pool.GetDespawned(0);
  // The pool is not told of this, so its newest record now refers to a dead object that the next
  // spawn has to pass over.
  engine::Destroy(last);
  EXPECT_EQ(OrbPool::Spawn(templateObject), other);
  engine.Step(0.016f);
  engine::GameObject* made = OrbPool::Spawn(templateObject);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, other);
  EXPECT_EQ(pool.Spawned(), 2);
  // Neither the dead record nor the reused one is left, which is why the second spawn had to make
  // a clone.
  EXPECT_EQ(pool.Despawned(), 0);
}

TEST_F(OrbPoolTest, DespawnAllEmptiesEverySpawnedListAndTheLinks) {
  engine::GameObject* other = &store.Create("cube", "Cube");
  other->AddComponent<Tracker>();
  OrbPool::Spawn(templateObject);
  OrbPool::Spawn(templateObject);
  OrbPool::Spawn(other);
  OrbPool::DespawnAll();
  EXPECT_EQ(PoolOf(templateObject).Spawned(), 0);
  EXPECT_EQ(PoolOf(templateObject).Despawned(), 2);
  EXPECT_EQ(PoolOf(other).Spawned(), 0);
  EXPECT_EQ(OrbPool::Links().Count(), 0u);
  engine::GameObject* reused = OrbPool::Spawn(other);
  EXPECT_EQ(reused, PoolOf(other).GetSpawned(0));
  // The total stays at 1, which shows the returned cube was used again and no second one made.
  EXPECT_EQ(PoolOf(other).Total(), 1);
}

TEST_F(OrbPoolTest, FaultsAreReportedOrHandledAsDescribed) {
  engine::LogCapture log;
  EXPECT_EQ(OrbPool::Spawn(static_cast<engine::GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(OrbPool::Spawn(static_cast<Tracker*>(nullptr)), nullptr);
  // Both the object and the component overload report a null template, one error each.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attempting to spawn a null prefab"));
  OrbPool::Despawn(static_cast<engine::GameObject*>(nullptr));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "You're attempting to despawn a null gameObject"));
  OrbPool::Despawn(static_cast<Tracker*>(nullptr));
  // Two errors and one warning make three entries, so the null component added none.
  EXPECT_EQ(log.Entries().size(), 3u) << "an absent component is ignored silently";

  auto& stray = engine.CreateGameObject("stray");
  OrbPool::Despawn(&stray);
  EXPECT_FALSE(stray.IsAlive()) << "an object no pool has out is destroyed";

  engine::GameObject* clone = OrbPool::Spawn(templateObject);
  OrbPool::Despawn(clone);
  // The first despawn removed the link, so this call finds no pool for the clone and handles it
  // like the stray object above.
  OrbPool::Despawn(clone);
  EXPECT_FALSE(clone->IsAlive()) << "a second despawn destroys the clone";
  engine.Step(0.016f);
  engine::GameObject* fresh = OrbPool::Spawn(templateObject);
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(PoolOf(templateObject).Total(), 1) << "reuse dropped the dead record";
}

TEST_F(OrbPoolTest, TypedSpawnReturnsTheClonesComponent) {
  // The typed overload is given the component on the template and returns its counterpart on the
  // clone.
  auto* templateTracker = templateObject->GetComponent<Tracker>();
  Tracker* clone = OrbPool::Spawn(templateTracker, glm::vec3(0, 1, 0), identity);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, templateTracker);
  EXPECT_EQ(clone->GetTransform().Position(), glm::vec3(0, 1, 0));
  OrbPool::Despawn(clone);
  EXPECT_FALSE(clone->GetGameObject().ActiveSelf());
  EXPECT_EQ(PoolOf(templateObject).Despawned(), 1);
}

TEST_F(OrbPoolTest, DisabledPoolIsInvisibleSoASecondPoolIsMade) {
  OrbPool::Spawn(templateObject);
  OrbPoolSceneObject& first = PoolOf(templateObject);
  // The pool and its clone still exist, but lookup by template passes over a pool that is not
  // enabled.
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(OrbPoolSceneObject::FindPoolByTemplate(templateObject), nullptr);
  OrbPool::Spawn(templateObject);
  // Inactive roots are counted too, so this is the disabled pool plus the new one.
  EXPECT_EQ(PoolObjectCount(), 2);
  EXPECT_NE(&PoolOf(templateObject), &first);
}

TEST_F(OrbPoolTest, MarkerHearsSpawnAndDespawn) {
  // The marker has to be on the template before the first spawn, as clones get their components
  // from it.
  templateObject->AddComponent<OrbPoolPoolable>();
  engine::GameObject* clone = OrbPool::Spawn(templateObject);
  auto* marker = clone->GetComponent<OrbPoolPoolable>();
  ASSERT_NE(marker, nullptr);
  int spawns = 0;
  int despawns = 0;
  auto onSpawn = engine::Delegate<>::FromCallable([&] { ++spawns; });
  auto onDespawn = engine::Delegate<>::FromCallable([&] { ++despawns; });
  // Listeners are added after the first spawn, so that one goes unheard and the later despawn and
  // spawn count once each.
  marker->OnSpawn.Add(onSpawn);
  marker->OnDespawn.Add(onDespawn);
  OrbPool::Despawn(clone);
  OrbPool::Spawn(templateObject);
  EXPECT_EQ(spawns, 1);
  EXPECT_EQ(despawns, 1);
}

}  // namespace
