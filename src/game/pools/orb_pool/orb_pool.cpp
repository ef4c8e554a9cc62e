/*
 * Lets callers spawn and despawn by object alone, without knowing the pool. The shorter Spawn
 * forms fill in defaults and end in the last one, which finds or creates the template's pool and
 * links the clone to it. Despawn follows that link back. The links belong to the current
 * OrbPoolState, so they are shared by all callers under that state.
 */
#include "game/pools/orb_pool/orb_pool.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"
#include "game/pools/orb_pool/orb_pool_state.hpp"

namespace OrbPoolObject {

CloneLinks& OrbPool::Links() {
  return OrbPoolState::Current().links;
}

void OrbPool::LogNullTemplate() {
  engine::Log::Error("Attempting to spawn a null prefab");
}

engine::GameObject* OrbPool::Spawn(engine::GameObject* templateObject) {
  return Spawn(templateObject, glm::vec3(0.0f), Identity(), nullptr);
}

engine::GameObject* OrbPool::Spawn(engine::GameObject* templateObject, engine::Transform* parent) {
  return Spawn(templateObject, glm::vec3(0.0f), Identity(), parent);
}

engine::GameObject* OrbPool::Spawn(engine::GameObject* templateObject, const glm::vec3& position,
                                   const glm::quat& rotation) {
  return Spawn(templateObject, position, rotation, nullptr);
}

engine::GameObject* OrbPool::Spawn(engine::GameObject* templateObject, const glm::vec3& position,
                                   const glm::quat& rotation, engine::Transform* parent) {
  if (templateObject == nullptr) {
    LogNullTemplate();
    return nullptr;
  }
  OrbPoolSceneObject* pool = OrbPoolSceneObject::FindPoolByTemplate(templateObject);
  if (pool == nullptr) {
    // No pool serves this template yet, so one is made on a scene object of its own, and Template
    // is set before the pool is asked to spawn.
    engine::GameObject& holder =
        engine::Engine::Current().CreateGameObject("Pool (" + templateObject->Name() + ")");
    pool = holder.AddComponent<OrbPoolSceneObject>();
    pool->Template = templateObject;
  }
  engine::GameObject* clone = pool->Spawn(position, rotation, parent);
  if (clone == nullptr) {
    return nullptr;
  }
  // A recycled clone may still be linked, to this pool or another; a clone is linked once.
  Links().Set(*clone, *pool);
  return clone;
}

void OrbPool::Despawn(engine::GameObject* clone) {
  if (clone == nullptr) {
    engine::Log::Warning("You're attempting to despawn a null gameObject");
    return;
  }
  // The link goes first, so a clone handed back keeps none. Remove gives nullptr both for an
  // unlinked clone and for one whose pool is gone; then the pools themselves are searched, and an
  // object none of them claims is destroyed.
  OrbPoolSceneObject* pool = Links().Remove(*clone);
  if (pool == nullptr) {
    pool = OrbPoolSceneObject::FindPoolByClone(clone);
    if (pool == nullptr) {
      engine::Destroy(clone);
      return;
    }
  }
  pool->Despawn(clone);
}

void OrbPool::DespawnAll() {
  const auto& pools = OrbPoolSceneObject::Instances();
  for (size_t i = pools.size(); i-- > 0;) {
    // A clone that holds a pool of its own switches it off on the way.
    if (i < pools.size()) {
      pools[i]->DespawnAll();
    }
  }
  Links().Clear();
}

}  // namespace OrbPoolObject
