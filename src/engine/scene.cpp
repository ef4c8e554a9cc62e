/*
 * Destroys a scene's objects and moves subtrees between scenes. Adopt collects an object with its
 * descendants, has the source scene Release them, then takes ownership and points them at the new
 * scene.
 */
#include "engine/scene.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/game_object.hpp"
#include "engine/structure_version.hpp"

namespace engine {

Scene::~Scene() {
  // Children first, so no object outlives the parent its transform points at.
  while (!_objects.empty()) {
    _objects.pop_back();
  }
}

std::vector<std::unique_ptr<GameObject>> Scene::Release(const std::vector<GameObject*>& objects) {
  NoteStructureChange();
  std::unordered_map<const GameObject*, size_t> place;
  place.reserve(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    place.emplace(objects[i], i);
  }
  // An object this scene does not own leaves its slot null, and Adopt skips it.
  std::vector<std::unique_ptr<GameObject>> released(objects.size());
  // The objects that stay keep their creation order.
  const auto kept = std::remove_if(_objects.begin(), _objects.end(), [&](auto& owned) {
    const auto it = place.find(owned.get());
    if (it == place.end()) {
      return false;
    }
    released[it->second] = std::move(owned);
    return true;
  });
  _objects.erase(kept, _objects.end());
  _roots.erase(std::remove_if(_roots.begin(), _roots.end(),
                              [&](const GameObject* root) { return place.count(root) != 0; }),
               _roots.end());
  return released;
}

void Scene::Adopt(Scene& from, GameObject& root) {
  NoteStructureChange();
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    // Parents are listed ahead of their children, and Release keeps that order, so the
    // destructor's popping from the back still reaches children first. A root A with children B
    // and C gives A, C, B.
    subtree.push_back(object);
    for (Transform* child : object->GetTransform().Children()) {
      stack.push_back(&child->GetGameObject());
    }
  }
  const bool isRoot = root.GetTransform().Parent() == nullptr;
  for (std::unique_ptr<GameObject>& owned : from.Release(subtree)) {
    if (owned) {
      owned->_scene = this;
      _objects.push_back(std::move(owned));
    }
  }
  if (isRoot) {
    _roots.push_back(&root);
  }
}

}  // namespace engine
