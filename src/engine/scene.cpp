#include "engine/scene.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/structure_version.hpp"

namespace engine {

Scene::~Scene() {
  // Children first, so no object outlives the parent its transform points at.
  while (!_objects.empty()) {
    _objects.pop_back();
  }
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  NoteStructureChange();
  auto it = std::find_if(_objects.begin(), _objects.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  if (it == _objects.end()) {
    return nullptr;
  }
  std::unique_ptr<GameObject> owned = std::move(*it);
  _objects.erase(it);
  _roots.erase(std::remove(_roots.begin(), _roots.end(), &object), _roots.end());
  return owned;
}

void Scene::Adopt(Scene& from, GameObject& root) {
  NoteStructureChange();
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    subtree.push_back(object);
    for (Transform* child : object->GetTransform().Children()) {
      stack.push_back(&child->GetGameObject());
    }
  }
  const bool isRoot = root.GetTransform().Parent() == nullptr;
  for (GameObject* object : subtree) {
    if (auto owned = from.Release(*object)) {
      object->_scene = this;
      _objects.push_back(std::move(owned));
    }
  }
  if (isRoot) {
    _roots.push_back(&root);
  }
}

}  // namespace engine
