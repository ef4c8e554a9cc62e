#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/pools/orb_pool/orb_pool_poolable.hpp"

namespace OrbPoolObject {

// The pool of one template: clones out in the scene (spawned, oldest first) and clones waiting
// for reuse (despawned, reused last in first out). It can make clones ahead of need, cap its clone
// count and, at the cap, take back its oldest clone.
class OrbPoolSceneObject : public engine::Component {
 public:
  using Component::Component;

  struct Clone {
    engine::Ref<engine::GameObject> gameObject;
    engine::Transform* transform = nullptr;  // valid while gameObject is
    engine::Ref<OrbPoolPoolable> Poolable;   // filled on first lookup
  };

  // Set before the pool wakes (or, for Template, right after the facade makes the pool).
  engine::Ref<engine::GameObject> Template;
  int32_t Preload = 0;   // clones made at creation
  int32_t Capacity = 0;  // bound on spawned + despawned; 0 or less: none
  bool Recycle = false;  // at the bound, take back the oldest spawned clone
  bool Persist = false;  // the pool's object survives scene loads
  bool Stamp = false;    // number each new clone's name

  // Enabled pools, in the order they were enabled.
  static const std::vector<OrbPoolSceneObject*>& Instances();
  // The most recently enabled pool of the template, or nullptr.
  static OrbPoolSceneObject* FindPoolByTemplate(const engine::GameObject* templateObject);
  // The most recently enabled pool that lists the object among its spawned clones, or nullptr.
  static OrbPoolSceneObject* FindPoolByClone(const engine::GameObject* clone);

  int32_t Spawned() const { return static_cast<int32_t>(spawnedClones.size()); }
  int32_t Despawned() const { return static_cast<int32_t>(despawnedClones.size()); }
  int32_t Total() const { return Spawned() + Despawned(); }

  // A clone at the local position and rotation under parent (world values without one), or
  // nullptr without a template or at the bound without recycling.
  engine::GameObject* Spawn(const glm::vec3& position, const glm::quat& rotation,
                            engine::Transform* parent);
  // nullptr for an index out of range.
  engine::GameObject* GetSpawned(int32_t index) const;
  engine::GameObject* GetDespawned(int32_t index) const;
  // Takes a spawned clone back at once; others are ignored.
  void Despawn(engine::GameObject* clone);
  // Takes back every spawned clone, newest first.
  void DespawnAll();
  void PreloadOneMore();
  void PreloadAll();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // A pool inside a template: the copy has the settings and no clones.
  engine::Component* CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void DespawnNow(engine::GameObject& clone);
  Clone CreateClone(const glm::vec3& position, const glm::quat& rotation,
                    engine::Transform* parent);
  void SpawnClone(const Clone& record, const glm::vec3& position, const glm::quat& rotation,
                  engine::Transform* parent);
  static OrbPoolPoolable* GetOrCachePoolable(Clone& record);

  std::vector<Clone> spawnedClones;
  std::vector<Clone> despawnedClones;
};

}  // namespace OrbPoolObject
