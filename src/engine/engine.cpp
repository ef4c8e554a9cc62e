#include "engine/engine.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/delayed_call_scheduler.hpp"
#include "engine/log.hpp"
#include "engine/routine_scheduler.hpp"
#include "engine/scene_content_reader.hpp"
#include "engine/structure_version.hpp"

namespace engine {
namespace {

GameObject* AsGameObject(Object* object) {
  return object->IsGameObject() ? static_cast<GameObject*>(object) : nullptr;
}

Scene& SceneOf(Object* object) {
  GameObject* go = AsGameObject(object);
  return go ? go->GetScene() : static_cast<Component*>(object)->GetGameObject().GetScene();
}

constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxTearDownPasses = 4;
}  // namespace

// Per thread: engines on different threads never see each other (engine_state.hpp).
constinit thread_local Engine* detail::t_currentEngine = nullptr;

Engine::Engine(EngineOptions options)
    : _random(options.seed),
      _store(options.store ? std::move(options.store) : std::make_unique<MemorySettingsStore>()),
      _resources(std::move(options.resourcesRoot)),
      _systemLanguage(options.systemLanguage),
      _routines(std::make_unique<RoutineScheduler>(*this)),
      _delayedCalls(std::make_unique<DelayedCallScheduler>(*this)),
      _activeScene(std::make_unique<Scene>("", true)),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      _previous(detail::t_currentEngine) {
  detail::t_currentEngine = this;
  _components.reserve(1024);
  for (auto& list : _hookLists) {
    list.reserve(1024);
  }
  _pendingDestroy.reserve(256);
  _destroyBatch.reserve(256);
  AddPhaseHandler(FramePhase::Routines, [this] {
    _routines->RunFrameWaits();
    _delayedCalls->RunDue();
  });
  AddPhaseHandler(FramePhase::EndOfFrame, [this] { _routines->RunEndOfFrameWaits(); });
}

Engine::~Engine() {
  // Destruction hooks reach their engine as the current one, even when another engine was made
  // after this one.
  Engine* const outer = detail::t_currentEngine;
  detail::t_currentEngine = this;
  _asyncLoad.reset();
  TearDown(*_activeScene);
  TearDown(*_persistentScene);
  _components.clear();
  for (auto& list : _hookLists) {
    list.clear();
  }
  _activeScene.reset();
  _persistentScene.reset();
  _routines.reset();
  _delayedCalls.reset();
  _detachedScenes.clear();
  while (!_layerStates.empty()) {
    _layerStates.pop_back();
  }
  detail::t_currentEngine = outer == this ? _previous : outer;
}

void Engine::NoCurrentEngine() {
  throw std::logic_error("no engine is running");
}

template <class F>
void Engine::Guard(Component& component, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of a component on \"" + component.GetGameObject().Name() +
               "\" failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(hook) + " of a component on \"" + component.GetGameObject().Name() +
               "\" failed");
  }
}

// The frame. Every backend runs exactly this, so a test sees what a player sees.
void Engine::Step(float unscaledDeltaTime) {
  // 1. The backend has written input; take the frame time.
  const float dt = std::max(0.0f, unscaledDeltaTime);
  ++_time.frameCount;
  _time.unscaledDeltaTime = dt;
  _time.deltaTime = std::min(dt, _time.maximumDeltaTime) * _time.timeScale;
  _time.unscaledTime += dt;
  _time.realtimeSinceStartup += dt;
  _time.time += _time.deltaTime;
  _input.BeginFrame(_time.realtimeSinceStartup);

  // 2. A load asked for last frame: old objects go, the new scene is built and woken.
  LoadPendingScene();
  // 3. Start hooks of everything not yet started.
  RunStarts();
  // 4. Fixed steps owed by the fixed clock.
  _fixedAccumulator += _time.deltaTime;
  for (int i = 0; i < kMaxFixedStepsPerFrame && _fixedAccumulator >= _time.fixedDeltaTime; ++i) {
    _fixedAccumulator -= _time.fixedDeltaTime;
    RunFixedUpdates();
  }
  if (_fixedAccumulator >= _time.fixedDeltaTime) {
    _fixedAccumulator = 0.0;  // a stalled frame does not owe a burst of steps later
  }
  // 5. Per-frame hooks (the dispatcher among them).
  RunUpdates();
  // 6. Routines waiting for a frame or a time, then delayed calls.
  RunPhase(FramePhase::Routines);
  // 7. Tweens.
  RunPhase(FramePhase::Tweens);
  // 8. Late per-frame hooks.
  RunLateUpdates();
  // 9. Drawing, then routines waiting for the end of the frame.
  RunPhase(FramePhase::Draw);
  RunPhase(FramePhase::EndOfFrame);
  // 10. What was destroyed this frame goes now.
  RemoveDestroyed();
}

void Engine::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
  _phases[static_cast<size_t>(phase)].push_back(std::move(handler));
}

void Engine::RunPhase(FramePhase phase) {
  auto& handlers = _phases[static_cast<size_t>(phase)];
  for (size_t i = 0; i < handlers.size(); ++i) {
    try {
      handlers[i]();
    } catch (const std::exception& e) {
      Log::Error(std::string("frame step failed: ") + e.what());
    }
  }
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  _sceneBuilders[name] = std::move(builder);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder,
                           SceneContentReader reader) {
  _sceneBuilders[name] = std::move(builder);
  _sceneReaders[name] = std::move(reader);
}

void Engine::LoadScene(const std::string& name) {
  if (_sceneBuilders.count(name) == 0) {
    Log::Error("Scene '" + name + "' is not registered and cannot be loaded");
    return;
  }
  if (_asyncLoad) {
    _overtaken = std::move(_asyncLoad->operation);
    _asyncLoad.reset();
  }
  _pendingScene = name;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(const std::string& name) {
  if (_sceneBuilders.count(name) == 0) {
    Log::Error("Scene '" + name + "' is not registered and cannot be loaded");
    return nullptr;
  }
  if (_asyncLoad) {
    return _asyncLoad->operation;
  }
  _asyncLoad = std::make_unique<AsyncLoad>();
  _asyncLoad->name = name;
  _asyncLoad->operation = std::make_shared<SceneLoadOperation>();
  const auto reader = _sceneReaders.find(name);
  if (reader != _sceneReaders.end() && reader->second) {
    // Where no frame is shown there is no frame to keep smooth while the content is read: it is
    // read when taken, without a thread of its own.
    _asyncLoad->read = std::make_unique<SceneContentRead>(reader->second, _framesShown);
  }
  return _asyncLoad->operation;
}

Scene& Engine::CreateDetachedScene(const std::string& name) {
  _detachedScenes.push_back(std::make_unique<Scene>(name, false));
  return *_detachedScenes.back();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.GetTransform().Root()->GetGameObject();
  if (&root.GetScene() == _persistentScene.get() || !root.GetScene().IsLive()) {
    return;
  }
  _persistentScene->Adopt(root.GetScene(), root);
}

GameObject& Engine::CreateGameObject(const std::string& name, Transform* parent) {
  Scene& scene = parent ? parent->GetGameObject().GetScene() : *_activeScene;
  return CreateGameObjectIn(scene, name, parent);
}

GameObject& Engine::CreateGameObjectIn(Scene& scene, const std::string& name, Transform* parent) {
  scene._objects.push_back(std::make_unique<GameObject>(scene, name));
  GameObject& object = *scene._objects.back();
  scene._roots.push_back(&object);
  NoteStructureChange();
  if (parent != nullptr) {
    object.GetTransform().SetParent(parent, false);
  }
  return object;
}

void Engine::RegisterComponent(Component& component) {
  component._registered = true;
  component._engine = this;
  component._serial = _nextSerial++;
  _components.push_back(&component);
  for (auto& list : _hookLists) {
    list.push_back(&component);
  }
  component._listed = 7;
  if (_building) {
    _awakeQueue.push_back(&component);
  }
}

void Engine::RunAwakeAndEnable(Component& component) {
  if (!component._awoken) {
    component._awoken = true;
    Guard(component, "Awake", [&] { component.Awake(); });
  }
  RunEnable(component);
}

void Engine::RunEnable(Component& component) {
  if (component._enableHookDone || !component.IsAlive() || !component._enabled ||
      !component.GetGameObject().ActiveInHierarchy()) {
    return;
  }
  component._enableHookDone = true;
  _hasUnstarted = _hasUnstarted || !component._started;
  Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void Engine::RunDisable(Component& component) {
  if (!component._enableHookDone) {
    return;
  }
  component._enableHookDone = false;
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void Engine::RunDestroyHooks(Component& component) {
  if (component._destroyHookDone) {
    return;
  }
  component._destroyHookDone = true;
  _routines->OnComponentDestroyed(component);
  _delayedCalls->OnComponentDestroyed(component);
  RunDisable(component);
  if (component._awoken) {
    Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
  component._subscriptions.Clear();
}

void Engine::LoadPendingScene() {
  if (_asyncLoad) {
    AdvanceAsyncLoad();
  }
  if (_pendingScene.empty()) {
    return;
  }
  const std::string name = std::move(_pendingScene);
  _pendingScene.clear();
  SceneContent content;
  const auto reader = _sceneReaders.find(name);
  if (reader != _sceneReaders.end() && reader->second) {
    content = Read(name, [&] { return reader->second(); });
  }
  BuildScene(name, std::move(content));
  if (const std::shared_ptr<SceneLoadOperation> overtaken = std::move(_overtaken)) {
    overtaken->MarkDone();
  }
}

SceneContent Engine::Read(const std::string& name, const std::function<SceneContent()>& read) {
  try {
    return read();
  } catch (const std::exception& e) {
    Log::Error("Scene '" + name + "': its content cannot be read: " + e.what());
  } catch (...) {
    Log::Error("Scene '" + name + "': its content cannot be read");
  }
  return {};
}

void Engine::AdvanceAsyncLoad() {
  AsyncLoad& load = *_asyncLoad;
  if (load.read) {
    load.content = Read(load.name, [&] { return load.read->Take(); });
    load.read.reset();
  }
  load.operation->MarkRead();
  if (!load.operation->AllowSceneActivation()) {
    return;
  }
  const std::unique_ptr<AsyncLoad> done = std::move(_asyncLoad);
  BuildScene(done->name, std::move(done->content));
  done->operation->MarkDone();
}

void Engine::BuildScene(const std::string& name, SceneContent content) {
  TearDown(*_activeScene);
  _activeScene = std::make_unique<Scene>(name, true);
  _awakeQueue.clear();
  _building = true;
  _loadedContent = std::move(content);
  try {
    _sceneBuilders.at(name)(*this);
  } catch (...) {
    _building = false;
    _loadedContent.reset();
    throw;
  }
  _building = false;
  _loadedContent.reset();
  // Every object exists before any creation hook runs, as in a scene made in an editor.
  for (size_t i = 0; i < _awakeQueue.size(); ++i) {
    Component& c = *_awakeQueue[i];
    if (c.IsAlive() && c.GetGameObject().ActiveInHierarchy()) {
      RunAwakeAndEnable(c);
    }
  }
  _awakeQueue.clear();
}

void Engine::TearDown(Scene& scene) {
  _tearingDown = &scene;
  // Hooks run while the scene's objects still read as alive, newest first; what they create
  // in the dying scene is torn down by the next pass.
  for (int pass = 0; pass < kMaxTearDownPasses; ++pass) {
    bool any = false;
    for (size_t i = _components.size(); i-- > 0;) {
      Component& c = *_components[i];
      if (&c.GetGameObject().GetScene() == &scene && !c._destroyHookDone) {
        any = true;
        RunDestroyHooks(c);
      }
    }
    if (!any) {
      break;
    }
  }
  for (const auto& object : scene._objects) {
    object->MarkDestroyed();
    for (const auto& c : object->_components) {
      c->MarkDestroyed();
    }
  }
  auto inScene = [&](Component* c) { return &c->GetGameObject().GetScene() == &scene; };
  std::erase_if(_components, inScene);
  for (auto& list : _hookLists) {
    std::erase_if(list, inScene);
  }
  std::erase_if(_pendingDestroy, [&](Object* o) { return &SceneOf(o) == &scene; });
  while (!scene._objects.empty()) {
    scene._objects.pop_back();
  }
  scene._roots.clear();
  _tearingDown = nullptr;
}

namespace {
void MarkSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) {
    MarkSubtree(child->GetGameObject(), out);
  }
}
}  // namespace

void Engine::Destroy(Object* object) {
  if (object == nullptr || !object->IsAlive()) {
    return;
  }
  // Everything of a scene being unloaded goes anyway; destroying part of it early would make
  // lookups in the remaining destruction hooks miss objects that are still there.
  if (_tearingDown != nullptr && &SceneOf(object) == _tearingDown) {
    return;
  }
  if (GameObject* go = AsGameObject(object)) {
    std::vector<GameObject*> subtree;
    MarkSubtree(*go, subtree);
    for (GameObject* o : subtree) {
      o->MarkDestroyed();
      for (const auto& c : o->_components) {
        c->MarkDestroyed();
      }
    }
  } else {
    object->MarkDestroyed();
  }
  _pendingDestroy.push_back(object);
}

void Engine::RemoveDestroyed() {
  if (_pendingDestroy.empty()) {
    return;
  }
  // Hooks first (they may destroy more), then memory.
  for (size_t i = 0; i < _pendingDestroy.size(); ++i) {
    Object* object = _pendingDestroy[i];
    if (GameObject* go = AsGameObject(object)) {
      std::vector<GameObject*> subtree;
      MarkSubtree(*go, subtree);
      for (size_t k = subtree.size(); k-- > 0;) {
        auto& components = subtree[k]->_components;
        for (size_t j = components.size(); j-- > 0;) {
          if (components[j]->_registered) {
            RunDestroyHooks(*components[j]);
          }
        }
      }
    } else {
      auto* c = static_cast<Component*>(object);
      if (c->_registered) {
        RunDestroyHooks(*c);
      }
    }
  }
  auto dead = [](Component* c) { return !c->IsAlive(); };
  std::erase_if(_components, dead);
  for (auto& list : _hookLists) {
    std::erase_if(list, dead);
  }
  _destroyBatch.swap(_pendingDestroy);
  // Components first, while their objects are still in memory; then objects, deepest first, so
  // a child destroyed on its own goes before a parent destroyed too.
  auto isComponent = [](Object* o) { return !o->IsGameObject(); };
  const auto objects =
      std::stable_partition(_destroyBatch.begin(), _destroyBatch.end(), isComponent);
  for (auto it = _destroyBatch.begin(); it != objects; ++it) {
    auto* c = static_cast<Component*>(*it);
    c->GetGameObject().RemoveComponent(c);
  }
  _destroyBatch.erase(_destroyBatch.begin(), objects);
  auto depth = [](Object* o) {
    int d = 0;
    for (Transform* t = static_cast<GameObject*>(o)->GetTransform().Parent(); t; t = t->Parent()) {
      ++d;
    }
    return d;
  };
  std::stable_sort(_destroyBatch.begin(), _destroyBatch.end(),
                   [&](Object* a, Object* b) { return depth(a) > depth(b); });
  for (Object* object : _destroyBatch) {
    DestroyNow(*static_cast<GameObject*>(object));
  }
  _destroyBatch.clear();
}

void Engine::DestroyNow(GameObject& object) {
  Scene& scene = object.GetScene();
  std::vector<GameObject*> subtree;
  MarkSubtree(object, subtree);
  if (Transform* parent = object.GetTransform().Parent()) {
    parent->DetachChild(&object.GetTransform());
    object.GetTransform()._parent = nullptr;
  }
  // Children before parents.
  std::vector<std::unique_ptr<GameObject>> released = scene.Release(subtree);
  for (size_t k = released.size(); k-- > 0;) {
    released[k].reset();
  }
}

void Engine::RunStarts() {
  if (!_hasUnstarted) {
    return;
  }
  _hasUnstarted = false;
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *_components[i];
    if (c._started || !c._awoken || !c.IsActiveAndEnabled()) {
      continue;
    }
    c._started = true;
    Wake(c);
    Guard(c, "Start", [&] { c.Start(); });
  }
}

// Every hook loop of the frame: the components as they stood when the loop began, in creation
// order; one made during the loop waits for the next.
template <class Runs, class Call>
void Engine::ForEachComponent(const char* hook, Runs&& runs, Call&& call) {
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *_components[i];
    if (runs(c)) {
      Guard(c, hook, [&] { call(c); });
    }
  }
}

// Per-frame hooks go to started components that are active and enabled.
bool Engine::IsRunning(const Component& c) {
  // Component::IsActiveAndEnabled spelt out, so that the hook loops make no call for it.
  return c._started && c._enabled && c._owner.ActiveInHierarchy() && c.IsAlive();
}

// Like ForEachComponent over the hook's list, which holds every component that could run in
// creation order: what the loop finds plain leaves the list for good, what it finds not running
// leaves it until Wake. Components made during the loop (serial from limit on) wait; one woken
// during the loop ahead of the loop's place runs in it, as it would have in the full list.
template <class Call>
void Engine::RunHook(size_t list, uint8_t plainFlag, const char* hook, Call&& call) {
  std::vector<Component*>& components = _hookLists[list];
  const uint64_t limit = _nextSerial;
  const auto listed = static_cast<uint8_t>(1u << list);
  size_t i = 0;
  while (i < components.size()) {
    Component* c = components[i];
    if (c->_serial >= limit) {
      break;
    }
    if ((c->_plainHooks & plainFlag) != 0 || !IsRunning(*c)) {
      c->_listed &= static_cast<uint8_t>(~listed);
      components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Guard(*c, hook, [&] { call(*c); });
    // Components woken by the call may stand before this one now.
    while (components[i] != c) {
      ++i;
    }
    ++i;
  }
}

void Engine::Wake(Component& component) {
  if (component._engine != this || !component.IsAlive()) {
    return;
  }
  static constexpr uint8_t kPlain[3] = {Component::kPlainUpdate, Component::kPlainFixedUpdate,
                                        Component::kPlainLateUpdate};
  for (size_t list = 0; list < _hookLists.size(); ++list) {
    const auto listed = static_cast<uint8_t>(1u << list);
    if ((component._listed & listed) != 0 || (component._plainHooks & kPlain[list]) != 0) {
      continue;
    }
    std::vector<Component*>& components = _hookLists[list];
    const auto at =
        std::upper_bound(components.begin(), components.end(), component._serial,
                         [](uint64_t serial, const Component* c) { return serial < c->_serial; });
    components.insert(at, &component);
    component._listed |= listed;
  }
}

void Engine::RunUpdates() {
  RunHook(kUpdateList, Component::kPlainUpdate, "Update", [](Component& c) { c.Update(); });
}

void Engine::RunFixedUpdates() {
  RunHook(kFixedUpdateList, Component::kPlainFixedUpdate, "FixedUpdate",
          [](Component& c) { c.FixedUpdate(); });
}

void Engine::RunLateUpdates() {
  RunHook(kLateUpdateList, Component::kPlainLateUpdate, "LateUpdate",
          [](Component& c) { c.LateUpdate(); });
}

void Engine::SetApplicationPaused(bool paused) {
  _paused = paused;
  ForEachComponent(
      "OnApplicationPause", [](const Component& c) { return c.IsAlive() && c._awoken; },
      [paused](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace engine
