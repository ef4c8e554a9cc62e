#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {

class Engine;
class Scene;

// Templates: hierarchies of scene objects kept outside every scene, registered by path
// ("models/props/crate"). Their components get no hooks; instantiating one (instantiate.hpp)
// makes a live clone. The store's objects live in a scene of the engine's own, so templates stay
// for the engine's life whatever scenes are loaded. One store is current at a time.
class TemplateStore {
 public:
  explicit TemplateStore(Engine& engine, const std::string& sceneName = "Templates");
  ~TemplateStore();
  TemplateStore(const TemplateStore&) = delete;
  TemplateStore& operator=(const TemplateStore&) = delete;

  static TemplateStore& Current();
  static bool HasCurrent();

  Scene& GetScene() const { return *_scene; }
  // A new object in the store: a root when parent is nullptr, else a child of parent.
  GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Registers root (an object of the store) as the template at path. False, and nothing changes,
  // when the path is taken or root is not a root of the store.
  bool Register(const std::string& path, GameObject& root);
  // A new root registered at path; throws std::invalid_argument when the path is taken.
  GameObject& Create(const std::string& path, const std::string& name);

  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindComponent(std::string_view path) const {
    GameObject* root = Find(path);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
  }
  // The registered paths, in order of registration.
  const std::vector<std::string>& Paths() const { return _paths; }

 private:
  Engine& _engine;
  Scene* _scene;
  std::unordered_map<std::string, Ref<GameObject>> _templates;
  std::vector<std::string> _paths;
  TemplateStore* _previous;
};

}  // namespace engine
