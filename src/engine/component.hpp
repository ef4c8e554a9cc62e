#pragma once

#include <cstdint>

#include "engine/event.hpp"
#include "engine/object.hpp"

namespace engine {

class CloneMap;
class Engine;
class GameObject;
class Transform;

// Base of every component. The engine calls the hooks; a component overrides what it needs.
class Component : public Object {
 public:
  explicit Component(GameObject& owner) : _owner(owner) {}

  GameObject& GetGameObject() const { return _owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame hooks that a component leaves as they are mark it, so the frame loop passes
  // it by from then on instead of asking every frame whether it is alive and active.
  virtual void Update() { _plainHooks |= kPlainUpdate; }
  virtual void FixedUpdate() { _plainHooks |= kPlainFixedUpdate; }
  virtual void LateUpdate() { _plainHooks |= kPlainLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // A renderer on this object started or stopped being seen by a camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Instantiation, in two steps. CloneInto adds this component's counterpart to target (an object
  // of the clone that has not woken yet) and copies its settings; once every object and component
  // of the clone exists, RemapReferences lets the copy point its references to objects of the
  // original into the clone. A component without CloneInto is left out of clones.
  virtual Component* CloneInto(GameObject& /*target*/) const { return nullptr; }
  virtual void RemapReferences(const CloneMap& /*map*/) {}

  // Handlers this component added to any event: silent from the moment the component is
  // destroyed, removed right after its destruction step (or when the event goes first).
  //   _subscriptions.Add<&Foo::OnLevelStarted>(hub->LevelStarted, this);
  Subscriptions _subscriptions{this};

 private:
  friend class Engine;
  friend class GameObject;
  friend class Instantiator;
  friend class Visibility;

  GameObject& _owner;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableHookDone = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyHookDone = false;
  bool _registered = false;
  static constexpr uint8_t kPlainUpdate = 1;
  static constexpr uint8_t kPlainFixedUpdate = 2;
  static constexpr uint8_t kPlainLateUpdate = 4;
  uint8_t _plainHooks = 0;
  uint8_t _listed = 0;        // which of the engine's hook lists hold it, a bit each
  uint64_t _serial = 0;       // its place in the engine's creation order
  Engine* _engine = nullptr;  // the engine that registered it
};

}  // namespace engine
