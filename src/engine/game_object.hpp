/*
 * Defines the scene object that owns its transform and components, and the templates that add and
 * find components. Lookups walk the component list in the order of adding, pass over components no
 * longer alive, and go down through the transform's children where asked to. The private hooks are
 * open to the transform, engine and scene, which share the object's state through friendship.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "engine/component_cast.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;
  bool IsGameObject() const override { return true; }

  const std::string& Name() const { return _name; }
  // Names find objects by path (animations), so a new name is a change of structure.
  void SetName(std::string name);
  const std::string& Tag() const { return _tag; }
  // Unlike a new name, a new tag is not noted as a change of structure.
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene& GetScene() const { return *_scene; }

  // The component is in the list before OnComponentAdded runs, so hooks started there can already
  // find it. The object keeps ownership; the returned pointer is valid until the component is
  // removed or the object destroyed.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<A>(args)...);
    T* raw = component.get();
    _components.push_back(std::move(component));
    OnComponentAdded(*raw);
    return raw;
  }

  // With several matches the one added first wins; nullptr when none is alive.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (c->IsAlive()) {
        if (auto* t = ComponentCast<T>(c.get())) {
          return t;
        }
      }
    }
    return nullptr;
  }

  // Appends to out without clearing it, which lets the recursive search below gather a whole tree
  // in one vector.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
      if (c->IsAlive()) {
        if (auto* t = ComponentCast<T>(c.get())) {
          out.push_back(t);
        }
      }
    }
  }

  // Depth first, this object first.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    // Skips the whole subtree, as nothing below an inactive object is effectively active.
    if (!includeInactive && !_activeInHierarchy) {
      return;
    }
    GetComponents(out);
    for (Transform* child : _transform.Children()) {
      child->GetGameObject().GetComponentsInChildren(out, includeInactive);
    }
  }

  // Searches depth first: a match deep under the first child comes before one directly on the
  // second child.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) {
      return nullptr;
    }
    if (T* own = GetComponent<T>()) {
      return own;
    }
    for (Transform* child : _transform.Children()) {
      if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }

  // The raw list, which may still hold components that are no longer alive; the lookups above
  // filter those out.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Transform;
  friend class Engine;
  friend class Scene;

  void OnComponentAdded(Component& component);
  void OnLeaveRoot();
  void OnBecomeRoot();
  // Runs enable or disable hooks where the effective active state changed.
  void OnHierarchyActiveChanged(bool wasActive);
  void RemoveComponent(Component* component);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  // The object's own switch, kept when a parent goes inactive so that it counts again once the
  // parent returns.
  bool _activeSelf = true;
  // The own switch combined with the parent's effective state, stored so that reading it needs no
  // walk up the tree.
  bool _activeInHierarchy = true;
  Transform _transform{*this};
  // Not owned; set from a reference, so it starts out non-null.
  Scene* _scene;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
