#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component.hpp"
#include "engine/device/system_language.hpp"
#include "engine/engine_state.hpp"
#include "engine/game_object.hpp"
#include "engine/input_state.hpp"
#include "engine/player_pause.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_content.hpp"
#include "engine/scene_load_operation.hpp"
#include "engine/stored_settings.hpp"
#include "engine/time.hpp"

namespace engine {

class AudioOutput;
class DelayedCallScheduler;
class RoutineScheduler;
class SceneContentRead;

// Places in the frame where layers above the engine (and the engine's own services) step.
enum class FramePhase {
  Routines,    // after the per-frame hooks: resumable routines, then delayed calls
  Tweens,      // before the late per-frame hooks
  Draw,        // after the late per-frame hooks; the window backend draws here
  EndOfFrame,  // after drawing: routines waiting for the end of the frame
  Count
};

struct EngineOptions {
  std::unique_ptr<SettingsStore> store;  // a memory store when empty
  std::filesystem::path resourcesRoot;   // folder of text resources
  uint64_t seed = 0x5EED;
  SystemLanguage systemLanguage = SystemLanguage::English;
};

class Engine;

namespace detail {
// The current engine of this thread; read through Engine::Current. Constant-initialized, so a
// read is one load from thread storage, with no call.
extern constinit thread_local Engine* t_currentEngine;
}  // namespace detail

// The stand-in game engine. One is current at a time on each thread; game code reaches it
// through the static views (Time, Random, Prefs, Resources) and the find helpers. Where each
// piece of state lives: engine_state.hpp.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() {
    Engine* const current = detail::t_currentEngine;
    if (current == nullptr) [[unlikely]] {
      NoCurrentEngine();
    }
    return *current;
  }
  static bool HasCurrent() { return detail::t_currentEngine != nullptr; }

  // One whole frame, in the engine's fixed phase order.
  void Step(float unscaledDeltaTime);

  TimeState& GetTime() { return _time; }
  RandomGenerator& GetRandom() { return _random; }
  SettingsStore& Store() { return *_store; }
  ResourceStore& GetResources() { return _resources; }
  // Written by the backend (or a test) between steps; see InputState for what "this frame" means.
  InputState& GetInput() { return _input; }
  RoutineScheduler& GetRoutines() { return *_routines; }
  DelayedCallScheduler& GetDelayedCalls() { return *_delayedCalls; }
  // The render registries and the current template store (engine_state.hpp).
  EngineState& State() { return _state; }

  // One object of type T for this engine, made as T(engine) on first use and destroyed with the
  // engine after its scenes, newest first. The layers above keep their per-engine state here.
  template <class T>
  T& LayerState() {
    const void* key = &kLayerKey<T>;
    for (const LayerEntry& entry : _layerStates) {
      if (entry.key == key) {
        return *static_cast<T*>(entry.object.get());
      }
    }
    _layerStates.push_back(
        LayerEntry{key, LayerObject(new T(*this), [](void* p) { delete static_cast<T*>(p); })});
    return *static_cast<T*>(_layerStates.back().object.get());
  }
  SystemLanguage GetSystemLanguage() const { return _systemLanguage; }
  // Where audio sources play; none (the default) plays nothing. Owned by the backend, which
  // removes it before it goes.
  AudioOutput* GetAudioOutput() const { return _audioOutput; }
  void SetAudioOutput(AudioOutput* output) { _audioOutput = output; }

  // Whether a backend shows the frames (the default). A backend that draws nothing says so, and
  // the layers above then skip what only the eye would see; no figure of the game may depend on
  // that work.
  bool FramesShown() const { return _framesShown; }
  void SetFramesShown(bool shown) { _framesShown = shown; }

  // Scenes.
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // A scene whose content is read before it is built (see SceneContentReader); its builder
  // finds what was read in LoadedContent(). Where reading fails, the error is logged and the
  // builder finds no content.
  void RegisterScene(const std::string& name, SceneBuilder builder, SceneContentReader reader);
  // Takes effect at the start of the next frame; the content is read then, on this thread.
  // Overtakes a load in the background that has not replaced the scene yet: that one counts as
  // done once this one is.
  void LoadScene(const std::string& name);
  // Reads the scene's content on a worker thread from now on; the next frame takes it over
  // (waiting for the worker if it is not through) and the scene replaces the active one in
  // the first frame that finds activation allowed. A second call while one runs returns the
  // load under way. Nothing for a scene not registered.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  bool IsSceneLoadPending() const { return !_pendingScene.empty() || _asyncLoad != nullptr; }
  // While a scene is being built: what its reader read (empty without a reader).
  const SceneContent& LoadedContent() const { return _loadedContent; }
  Scene& ActiveScene() { return *_activeScene; }
  Scene& PersistentScene() { return *_persistentScene; }
  void DontDestroyOnLoad(GameObject& object);
  // The loaded scenes: the active one, then the one of objects that survive loads.
  int SceneCount() const { return 2; }
  Scene& GetSceneAt(int index) { return index == 0 ? *_activeScene : *_persistentScene; }
  // A scene whose objects get no hooks (a store of templates). Owned by the engine.
  Scene& CreateDetachedScene(const std::string& name);

  // Objects.
  GameObject& CreateGameObject(const std::string& name, Transform* parent = nullptr);
  GameObject& CreateGameObjectIn(Scene& scene, const std::string& name, Transform* parent);
  // References read as none at once; hooks run and memory goes at the end of the frame.
  void Destroy(Object* object);

  // One component of type T on an active object of a loaded scene, or nullptr.
  template <class T>
  T* FindObjectOfType() {
    for (int i = 0; i < SceneCount(); ++i) {
      for (const auto& object : GetSceneAt(i).Objects()) {
        if (!object->IsAlive() || !object->ActiveInHierarchy()) {
          continue;
        }
        if (T* found = object->GetComponent<T>()) {
          return found;
        }
      }
    }
    return nullptr;
  }

  // Application focus: pause hooks on every live component.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return _paused; }
  // The player's pause (time scale and pause hooks); backends and the interface go through it.
  PlayerPause& GetPause() { return _pause; }

  void AddPhaseHandler(FramePhase phase, std::function<void()> handler);

  // Called by GameObject; not for game code.
  void RegisterComponent(Component& component);
  void RunAwakeAndEnable(Component& component);
  void RunEnable(Component& component);
  void RunDisable(Component& component);
  bool IsBuildingScene() const { return _building; }
  // The component may run its per-frame hooks from now on (it was enabled, started, or its
  // object became active): it goes back into the hook lists it had left.
  void Wake(Component& component);

 private:
  [[noreturn]] static void NoCurrentEngine();
  void LoadPendingScene();
  void AdvanceAsyncLoad();
  void BuildScene(const std::string& name, SceneContent content);
  // What read returns, or nothing once the error is logged.
  SceneContent Read(const std::string& name, const std::function<SceneContent()>& read);
  void TearDown(Scene& scene);
  void RunStarts();
  void RunUpdates();
  void RunFixedUpdates();
  void RunLateUpdates();
  void RunPhase(FramePhase phase);
  void RemoveDestroyed();
  void DestroyNow(GameObject& object);
  void RunDestroyHooks(Component& component);
  template <class F>
  void Guard(Component& component, const char* hook, F&& call);
  template <class Runs, class Call>
  void ForEachComponent(const char* hook, Runs&& runs, Call&& call);
  // One per-frame hook's loop over its list (_hookLists).
  template <class Call>
  void RunHook(size_t list, uint8_t plainFlag, const char* hook, Call&& call);
  static bool IsRunning(const Component& c);

  template <class T>
  static constexpr char kLayerKey = 0;
  using LayerObject = std::unique_ptr<void, void (*)(void*)>;
  struct LayerEntry {
    const void* key;
    LayerObject object;
  };

  EngineState _state;
  std::vector<LayerEntry> _layerStates;
  TimeState _time;
  RandomGenerator _random;
  std::unique_ptr<SettingsStore> _store;
  ResourceStore _resources;
  InputState _input;
  PlayerPause _pause{*this};
  SystemLanguage _systemLanguage;
  AudioOutput* _audioOutput = nullptr;
  std::unique_ptr<RoutineScheduler> _routines;
  std::unique_ptr<DelayedCallScheduler> _delayedCalls;
  std::unordered_map<std::string, SceneBuilder> _sceneBuilders;
  std::string _pendingScene;
  std::unordered_map<std::string, SceneContentReader> _sceneReaders;
  struct AsyncLoad {
    std::string name;
    std::shared_ptr<SceneLoadOperation> operation;
    std::unique_ptr<SceneContentRead> read;
    SceneContent content;
  };
  std::unique_ptr<AsyncLoad> _asyncLoad;
  // A load in the background that LoadScene overtook: done when that load is.
  std::shared_ptr<SceneLoadOperation> _overtaken;
  SceneContent _loadedContent;
  std::unique_ptr<Scene> _activeScene;
  std::unique_ptr<Scene> _persistentScene;
  std::vector<std::unique_ptr<Scene>> _detachedScenes;
  std::vector<Component*> _components;  // live scenes, creation order
  // Update, FixedUpdate and LateUpdate: the components of _components, in the same order, less
  // those whose hook is known to do nothing and those found not running (disabled, inactive or
  // not started) and not woken since. The frame walks these rather than every component.
  static constexpr size_t kUpdateList = 0;
  static constexpr size_t kFixedUpdateList = 1;
  static constexpr size_t kLateUpdateList = 2;
  std::array<std::vector<Component*>, 3> _hookLists;
  uint64_t _nextSerial = 1;             // of the next component registered
  std::vector<Component*> _awakeQueue;  // created while a scene was being built
  std::vector<Object*> _pendingDestroy;
  std::vector<Object*> _destroyBatch;
  std::array<std::vector<std::function<void()>>, static_cast<size_t>(FramePhase::Count)> _phases;
  double _fixedAccumulator = 0.0;
  Scene* _tearingDown = nullptr;
  bool _building = false;
  bool _paused = false;
  bool _framesShown = true;
  bool _hasUnstarted = false;
  Engine* _previous = nullptr;
};

// Game-facing helpers.
inline void Destroy(Object* object) {
  Engine::Current().Destroy(object);
}
inline void Destroy(Object& object) {
  Engine::Current().Destroy(&object);
}
template <class T>
T* FindObjectOfType() {
  return Engine::Current().FindObjectOfType<T>();
}

}  // namespace engine
