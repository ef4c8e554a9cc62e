/*
 * Keeps an object's components, its place among the scene's roots and its active state in step
 * with the engine. An active change is worked out from the object's own flag and its parent,
 * stored, told to the components and then passed down to the children. Renames, component changes
 * and root changes are also noted as changes of structure.
 */
#include "engine/game_object.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/structure_version.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {}

GameObject::~GameObject() {
  // Components go before the transform they point at.
  while (!_components.empty()) {
    // Last added goes first, so a component is destroyed while those added before it still exist.
    _components.pop_back();
  }
}

void GameObject::SetName(std::string name) {
  _name = std::move(name);
  NoteStructureChange();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) {
    return;
  }
  const bool wasActive = _activeInHierarchy;
  _activeSelf = active;
  OnHierarchyActiveChanged(wasActive);
}

void GameObject::OnComponentAdded(Component& component) {
  NoteStructureChange();
  if (!_scene->IsLive() || !Engine::HasCurrent()) {
    return;
  }
  Engine& engine = Engine::Current();
  engine.RegisterComponent(component);
  // During a scene build the component is just registered here; its awake and enable hooks are not
  // run at this point.
  if (!engine.IsBuildingScene() && _activeInHierarchy) {
    engine.RunAwakeAndEnable(component);
  }
}

void GameObject::OnLeaveRoot() {
  NoteStructureChange();
  // A new object made under a parent was the last root added: search from the end.
  auto& roots = _scene->_roots;
  const auto it = std::find(roots.rbegin(), roots.rend(), this);
  if (it != roots.rend()) {
    // A reverse iterator's base lies one element further on. With roots A, B, C and B found,
    // it.base() points at C, so next(it).base() is the one that points at B.
    roots.erase(std::next(it).base());
  }
}

void GameObject::OnBecomeRoot() {
  NoteStructureChange();
  _scene->_roots.push_back(this);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
  const Transform* parent = _transform.Parent();
  const bool parentActive = parent == nullptr || parent->GetGameObject()._activeInHierarchy;
  const bool nowActive = _activeSelf && parentActive;
  // Under an inactive parent, switching the object's own flag changes nothing effective, and the
  // walk ends here with the children untouched.
  if (nowActive == wasActive && nowActive == _activeInHierarchy) {
    return;
  }
  const bool woke = nowActive && !_activeInHierarchy;
  // Stored before the hooks and the recursion, since children work out their state from this
  // field.
  _activeInHierarchy = nowActive;
  if (woke) {
    for (const auto& c : _components) {
      if (c->_engine != nullptr) {
        c->_engine->Wake(*c);
      }
    }
  }
  const bool hooks = _scene->IsLive() && Engine::HasCurrent() && IsAlive();
  if (hooks && !Engine::Current().IsBuildingScene()) {
    Engine& engine = Engine::Current();
    // By index, with the size read again each round: a hook may add a component, and growing the
    // vector would invalidate iterators.
    for (size_t i = 0; i < _components.size(); ++i) {
      Component& c = *_components[i];
      if (!c._registered || !c.IsAlive()) {
        continue;
      }
      if (nowActive) {
        engine.RunAwakeAndEnable(c);
      } else {
        engine.RunDisable(c);
      }
    }
  }
  for (Transform* child : _transform.Children()) {
    GameObject& go = child->GetGameObject();
    go.OnHierarchyActiveChanged(go._activeInHierarchy);
  }
}

void GameObject::RemoveComponent(Component* component) {
  NoteStructureChange();
  auto it = std::find_if(_components.begin(), _components.end(),
                         [&](const auto& owned) { return owned.get() == component; });
  if (it != _components.end()) {
    _components.erase(it);
  }
}

}  // namespace engine
