#pragma once

#include <algorithm>
#include <concepts>
#include <list>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/log.hpp"
#include "engine/ref.hpp"
#include "game/pools/objects_pool/pool_element.hpp"

namespace Game::Utils::Pool {

// A pool of one template's elements: made ahead by Init, handed out from a stack of free ones (a
// new one when none is free), taken back with their local placement reset. Dispose takes
// everything back and destroys the free elements.
template <std::derived_from<PoolElement> TPoolElement>
class ObjectsPool {
 public:
  explicit ObjectsPool(engine::Transform* root) : _root(root) {}
  ObjectsPool(const ObjectsPool&) = delete;
  ObjectsPool& operator=(const ObjectsPool&) = delete;

  void Init(TPoolElement* templateElement, int32_t maxCount) {
    _template = templateElement;
    _activeElements.clear();
    _freeElements.clear();
    _freeElements.reserve(static_cast<size_t>(std::max(maxCount, 0)));
    for (int32_t i = 0; i < maxCount; ++i) {
      TPoolElement* element = CreateElement();
      element->Deactivate();
      _freeElements.push_back(element);
    }
  }

  TPoolElement* Get() {
    TPoolElement* element = nullptr;
    // Elements destroyed from outside are skipped.
    while (element == nullptr && !_freeElements.empty()) {
      element = _freeElements.back().Get();
      _freeElements.pop_back();
    }
    if (element == nullptr) {
      element = CreateElement();
    }
    element->Activate();
    _activeElements.push_back(element);
    return element;
  }

  void Return(TPoolElement* element) {
    if (element == nullptr) {
      return;
    }
    element->Deactivate();
    ResetPosition(element->GetTransform());
    auto it = std::find(_activeElements.begin(), _activeElements.end(), element);
    if (it == _activeElements.end()) {
      engine::Log::Error("Pool not exist element");
      return;
    }
    _activeElements.erase(it);
    _freeElements.push_back(element);
  }

  void ReturnAll() {
    while (!_activeElements.empty()) {
      TPoolElement* first = _activeElements.front().Get();
      if (first == nullptr) {
        _activeElements.pop_front();  // destroyed from outside
        continue;
      }
      Return(first);
    }
  }

  // Free elements go with their scene objects; a switched-off object left behind under the root
  // would never be used again.
  void Dispose() {
    ReturnAll();
    for (size_t i = _freeElements.size(); i-- > 0;) {
      if (TPoolElement* element = _freeElements[i].Get()) {
        element->Deactivate();
        engine::Destroy(&element->GetGameObject());
      }
    }
    _freeElements.clear();
    _activeElements.clear();
  }

  int32_t ActiveCount() const { return static_cast<int32_t>(_activeElements.size()); }
  int32_t FreeCount() const { return static_cast<int32_t>(_freeElements.size()); }

 private:
  TPoolElement* CreateElement() {
    TPoolElement* element = engine::Instantiate(*_template.Get(), _root);
    ResetPosition(element->GetTransform());
    element->OnCreated();
    return element;
  }

  static void ResetPosition(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }

  engine::Transform* _root;
  engine::Ref<TPoolElement> _template;
  std::list<engine::Ref<TPoolElement>> _activeElements;
  std::vector<engine::Ref<TPoolElement>> _freeElements;  // a stack: the last one back goes first
};

}  // namespace Game::Utils::Pool
