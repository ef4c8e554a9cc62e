/*
 * Keeps the clones of one template in two lists and moves their records between them: Spawn takes
 * a waiting clone, recycles one or makes one, and DespawnNow puts it back. Clones destroyed from
 * outside leave stale records, which Spawn and DespawnAll drop as they meet them. Pools register
 * on enable in a list held per engine, which both Find methods search from the back. Marker events
 * come last, once lists, parent and active state are set.
 */
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "game/pools/orb_pool/orb_pool_state.hpp"

namespace OrbPoolObject {
namespace {

std::vector<OrbPoolSceneObject*>& EnabledPools() {
  return OrbPoolState::Current().pools;
}

constexpr size_t kListRoom = 32;

}  // namespace

OrbPoolState& OrbPoolState::Current() {
  return engine::Engine::Current().LayerState<OrbPoolState>();
}

const std::vector<OrbPoolSceneObject*>& OrbPoolSceneObject::Instances() {
  return EnabledPools();
}

OrbPoolSceneObject* OrbPoolSceneObject::FindPoolByTemplate(
    const engine::GameObject* templateObject) {
  const auto& pools = EnabledPools();
  for (size_t i = pools.size(); i-- > 0;) {
    OrbPoolSceneObject* pool = pools[i];
    if (pool->IsAlive() && pool->Template.Get() == templateObject) {
      return pool;
    }
  }
  return nullptr;
}

OrbPoolSceneObject* OrbPoolSceneObject::FindPoolByClone(const engine::GameObject* clone) {
  // A stale record reads as null, so a null argument would otherwise match it.
  if (clone == nullptr) {
    return nullptr;
  }
  const auto& pools = EnabledPools();
  for (size_t i = pools.size(); i-- > 0;) {
    OrbPoolSceneObject* pool = pools[i];
    if (!pool->IsAlive()) {
      continue;
    }
    for (size_t k = pool->spawnedClones.size(); k-- > 0;) {
      if (pool->spawnedClones[k].gameObject.Get() == clone) {
        return pool;
      }
    }
  }
  return nullptr;
}

engine::GameObject* OrbPoolSceneObject::Spawn(const glm::vec3& position, const glm::quat& rotation,
                                              engine::Transform* parent) {
  if (!Template) {
    return nullptr;
  }
  // Reuse; records of clones destroyed from outside are dropped on the way.
  while (!despawnedClones.empty()) {
    Clone record = despawnedClones.back();
    despawnedClones.pop_back();
    if (record.gameObject) {
      SpawnClone(record, position, rotation, parent);
      return record.gameObject.Get();
    }
  }
  // The waiting list is empty here, so Total() counts spawned records alone. At Capacity 3 with A
  // destroyed and B and C alive, recycling drops A, then takes B, the oldest, and lists it last:
  // C, B. If every record is stale, the list empties and a new clone is made below.
  if (Capacity >= 1 && Total() >= Capacity) {
    if (!Recycle) {
      return nullptr;
    }
    while (!spawnedClones.empty()) {
      Clone record = spawnedClones.front();
      spawnedClones.erase(spawnedClones.begin());
      if (!record.gameObject) {
        continue;  // destroyed from outside: its place under the bound is free again
      }
      // Off and on again, so the clone's disable and enable hooks run as for a fresh spawn.
      record.gameObject->SetActive(false);
      SpawnClone(record, position, rotation, parent);
      return record.gameObject.Get();
    }
    if (Total() >= Capacity) {
      return nullptr;
    }
  }
  if (spawnedClones.capacity() == 0) {
    spawnedClones.reserve(kListRoom);
  }
  Clone record = CreateClone(position, rotation, parent);
  spawnedClones.push_back(record);
  // The list's own entry is passed, so a marker once found stays cached there. The return below
  // reads the local copy, as a listener may spawn or despawn and move the entries.
  if (OrbPoolPoolable* poolable = GetOrCachePoolable(spawnedClones.back())) {
    poolable->OnSpawn.Invoke();
  }
  return record.gameObject.Get();
}

// Position and rotation are set first and SetParent keeps them as local values, so they count from
// the new parent. Activation follows, so enable hooks find the clone listed and in place. Callers
// pass a local copy of the record: a reference into spawnedClones could dangle after the push.
void OrbPoolSceneObject::SpawnClone(const Clone& record, const glm::vec3& position,
                                    const glm::quat& rotation, engine::Transform* parent) {
  spawnedClones.push_back(record);
  record.transform->SetLocalPosition(position);
  record.transform->SetLocalRotation(rotation);
  record.transform->SetParent(parent, false);
  record.gameObject->SetActive(true);
  if (OrbPoolPoolable* poolable = GetOrCachePoolable(spawnedClones.back())) {
    poolable->OnSpawn.Invoke();
  }
}

OrbPoolSceneObject::Clone OrbPoolSceneObject::CreateClone(const glm::vec3& position,
                                                          const glm::quat& rotation,
                                                          engine::Transform* parent) {
  Clone record;
  engine::GameObject& clone = engine::Instantiate(*Template, position, rotation);
  record.gameObject = &clone;
  record.transform = &clone.GetTransform();
  // Total() does not count the new clone yet, so the first gets 0 and the fourth 3. Numbers can
  // repeat once stale records have been dropped.
  if (Stamp) {
    clone.SetName(Template->Name() + " " + std::to_string(Total()));
  } else {
    clone.SetName(Template->Name());
  }
  record.transform->SetParent(parent, false);
  return record;
}

engine::GameObject* OrbPoolSceneObject::GetSpawned(int32_t index) const {
  if (index < 0 || index >= Spawned()) {
    return nullptr;
  }
  return spawnedClones[static_cast<size_t>(index)].gameObject.Get();
}

engine::GameObject* OrbPoolSceneObject::GetDespawned(int32_t index) const {
  if (index < 0 || index >= Despawned()) {
    return nullptr;
  }
  return despawnedClones[static_cast<size_t>(index)].gameObject.Get();
}

void OrbPoolSceneObject::Despawn(engine::GameObject* clone) {
  if (clone == nullptr) {
    return;
  }
  DespawnNow(*clone);
}

void OrbPoolSceneObject::DespawnNow(engine::GameObject& clone) {
  size_t found = spawnedClones.size();
  for (size_t i = spawnedClones.size(); i-- > 0;) {
    if (spawnedClones[i].gameObject.Get() == &clone) {
      found = i;
      break;
    }
  }
  if (found == spawnedClones.size()) {
    return;
  }
  if (despawnedClones.capacity() == 0) {
    despawnedClones.reserve(kListRoom);
  }
  // Erasing keeps the other records in order, which recycling relies on: taking B back from A, B,
  // C leaves A, C with A still the oldest.
  despawnedClones.push_back(spawnedClones[found]);
  spawnedClones.erase(spawnedClones.begin() + static_cast<std::ptrdiff_t>(found));
  Clone& record = despawnedClones.back();
  record.transform->SetParent(&GetTransform(), false);
  clone.SetActive(false);
  if (OrbPoolPoolable* poolable = GetOrCachePoolable(record)) {
    poolable->OnDespawn.Invoke();
  }
}

// Working from the back, DespawnNow finds each record at its first comparison and erases it
// without shifting others.
void OrbPoolSceneObject::DespawnAll() {
  while (!spawnedClones.empty()) {
    if (engine::GameObject* clone = spawnedClones.back().gameObject.Get()) {
      DespawnNow(*clone);
    } else {
      spawnedClones.pop_back();  // destroyed from outside: nothing to take back
    }
  }
}

void OrbPoolSceneObject::PreloadOneMore() {
  if (!Template) {
    return;
  }
  if (despawnedClones.capacity() == 0) {
    despawnedClones.reserve(kListRoom);
  }
  Clone record = CreateClone(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
  despawnedClones.push_back(record);
  record.gameObject->SetActive(false);
  record.transform->SetParent(&GetTransform(), false);
}

// Counts the clones in both lists, so another call only tops up to Preload. Without a Template
// PreloadOneMore adds nothing and the loop would not end, hence the check first.
void OrbPoolSceneObject::PreloadAll() {
  if (Preload <= 0 || !Template) {
    return;
  }
  // Room for every clone in either list, so spawning and despawning them allocates nothing.
  const size_t room = std::max(kListRoom, static_cast<size_t>(Preload));
  spawnedClones.reserve(room);
  despawnedClones.reserve(room);
  while (Total() < Preload) {
    PreloadOneMore();
  }
}

// Only a marker that was found is kept; a clone without one is searched again at each call.
OrbPoolPoolable* OrbPoolSceneObject::GetOrCachePoolable(Clone& record) {
  if (!record.Poolable && record.gameObject) {
    record.Poolable = record.gameObject->GetComponent<OrbPoolPoolable>();
  }
  return record.Poolable.Get();
}

void OrbPoolSceneObject::Awake() {
  PreloadAll();
  if (Persist) {
    GetTransform().SetParent(nullptr, true);
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
  }
}

void OrbPoolSceneObject::OnEnable() {
  EnabledPools().push_back(this);
}

void OrbPoolSceneObject::OnDisable() {
  auto& pools = EnabledPools();
  // The latest registration goes, so a pool enabled twice over stays listed once per enable.
  auto it = std::find(pools.rbegin(), pools.rend(), this);
  if (it != pools.rend()) {
    // The base of a reverse iterator lies one element further on, so next() makes up for it: in A,
    // this, B the erased index is 1.
    pools.erase(std::next(it).base());
  }
}

engine::Component* OrbPoolSceneObject::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<OrbPoolSceneObject>();
  clone->Template = Template;
  clone->Preload = Preload;
  clone->Capacity = Capacity;
  clone->Recycle = Recycle;
  clone->Persist = Persist;
  clone->Stamp = Stamp;
  return clone;
}

void OrbPoolSceneObject::RemapReferences(const engine::CloneMap& map) {
  map.Remap(Template);
}

}  // namespace OrbPoolObject
