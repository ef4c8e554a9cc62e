#pragma once

#include <functional>
#include <utility>

namespace engine {

// The engine's handle of a scene loading in the background (Engine::LoadSceneAsync). The scene's
// content is read off the frame; at 0.9 it waits for the permission to become active, and the
// frame after that permission it replaces the active scene and is done.
class SceneLoadOperation {
 public:
  // 0 while the content is read, 0.9 once it is read, 1 when the scene is active.
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  // Runs on the main thread right after the new scene has been built and woken: whatever
  // started the load may have gone with the old scene by then.
  void SetOnDone(std::function<void()> onDone) { _onDone = std::move(onDone); }

  // For the engine.
  void MarkRead() { _progress = kReadProgress; }
  void MarkDone() {
    _progress = 1.0f;
    _done = true;
    if (_onDone) {
      std::function<void()> onDone = std::move(_onDone);
      onDone();
    }
  }

  static constexpr float kReadProgress = 0.9f;

 private:
  float _progress = 0.0f;
  bool _done = false;
  bool _allowActivation = true;
  std::function<void()> _onDone;
};

}  // namespace engine
