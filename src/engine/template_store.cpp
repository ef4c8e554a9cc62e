#include "engine/template_store.hpp"

#include <stdexcept>

#include "engine/engine.hpp"

namespace engine {
namespace {
TemplateStore* g_current = nullptr;
}  // namespace

TemplateStore::TemplateStore(Engine& engine, const std::string& sceneName)
    : _engine(engine), _scene(&engine.CreateDetachedScene(sceneName)), _previous(g_current) {
  g_current = this;
}

TemplateStore::~TemplateStore() {
  if (g_current == this) {
    g_current = _previous;
  }
}

TemplateStore& TemplateStore::Current() {
  if (g_current == nullptr) {
    throw std::logic_error("no template store is current");
  }
  return *g_current;
}

bool TemplateStore::HasCurrent() {
  return g_current != nullptr;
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
  _paths.push_back(path);
  return true;
}

GameObject& TemplateStore::Create(const std::string& path, const std::string& name) {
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
