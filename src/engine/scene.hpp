#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of scene objects with their roots in a fixed order. A live scene's components receive
// the engine's hooks; a scene that is not live (a template store) only holds objects.
class Scene {
 public:
  Scene(std::string name, bool live) : _name(std::move(name)), _live(live) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  bool IsLoaded() const { return _live; }
  bool IsLive() const { return _live; }
  const std::vector<GameObject*>& RootGameObjects() const { return _roots; }
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Transform;

  // Moves an object (and its descendants) from another scene into this one.
  void Adopt(Scene& from, GameObject& root);
  // Hands over the scene's objects among the given ones, in the order given, in one pass over the
  // scene: a subtree of n objects leaves a scene of m objects in O(n + m).
  std::vector<std::unique_ptr<GameObject>> Release(const std::vector<GameObject*>& objects);

  std::string _name;
  bool _live;
  std::vector<std::unique_ptr<GameObject>> _objects;  // creation order
  std::vector<GameObject*> _roots;
};

}  // namespace engine
