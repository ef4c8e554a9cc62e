#pragma once

#include "engine/object.hpp"

namespace engine {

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
  bool HasStarted() const { return _started; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject& _owner;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableHookDone = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyHookDone = false;
  bool _registered = false;
};

}  // namespace engine
