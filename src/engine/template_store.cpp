/*
 * Keeps template objects in a detached scene of the engine and finds them by path through a map of
 * references. A new store makes itself the engine's current one and remembers the one before it,
 * which its destructor puts back. Objects get a path either through Register or through Create,
 * which makes the root first.
 */
#include "engine/template_store.hpp"

#include <stdexcept>

#include "engine/engine.hpp"

namespace engine {
TemplateStore::TemplateStore(Engine& engine, const std::string& sceneName)
    : _engine(engine),
      _scene(&engine.CreateDetachedScene(sceneName)),
      _previous(engine.State().templates) {
  engine.State().templates = this;
}

TemplateStore::~TemplateStore() {
  // A store that is not the current one leaves the engine's pointer as it is.
  if (_engine.State().templates == this) {
    _engine.State().templates = _previous;
  }
}

TemplateStore& TemplateStore::Current() {
  TemplateStore* current = Engine::HasCurrent() ? Engine::Current().State().templates : nullptr;
  if (current == nullptr) {
    throw std::logic_error("no template store is current");
  }
  return *current;
}

bool TemplateStore::HasCurrent() {
  return Engine::HasCurrent() && Engine::Current().State().templates != nullptr;
}

GameObject& TemplateStore::CreateObject(const std::string& name, GameObject* parent) {
  return _engine.CreateGameObjectIn(*_scene, name,
                                    parent != nullptr ? &parent->GetTransform() : nullptr);
}

bool TemplateStore::Register(const std::string& path, GameObject& root) {
  if (&root.GetScene() != _scene || root.GetTransform().Parent() != nullptr ||
      _templates.count(path) != 0) {
    return false;
  }
  _templates.emplace(path, Ref<GameObject>(&root));
  // Kept beside the map because an unordered map does not remember the order of registration.
  _paths.push_back(path);
  return true;
}

GameObject& TemplateStore::Create(const std::string& path, const std::string& name) {
  // Checked before the object is made, so a taken path leaves no stray root in the store's scene.
  if (_templates.count(path) != 0) {
    throw std::invalid_argument("a template is already registered at \"" + path + "\"");
  }
  GameObject& root = CreateObject(name);
  Register(path, root);
  return root;
}

GameObject* TemplateStore::Find(std::string_view path) const {
  auto it = _templates.find(std::string(path));
  return it == _templates.end() ? nullptr : it->second.Get();
}

}  // namespace engine
