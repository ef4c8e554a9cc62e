#pragma once

#include <algorithm>
#include <concepts>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/ref.hpp"
#include "game/pools/complex_pool/i_complex_pool_element.hpp"
#include "game/pools/complex_pool/insertion_ordered_map.hpp"

namespace Game {

// Ready-made instances of several kinds of element, grouped by a key: per key a list of templates,
// free (inactive) instances and handed-out (active) instances. A warm-up makes a fixed number of
// instances per template; GetItem hands out a random free one.
template <class TType, class TElement>
requires std::derived_from<TElement, engine::Component> &&
    std::derived_from<TElement, IComplexPoolElement<TType>>
class ComplexPool {
 public:
  using Templates = std::vector<engine::Ref<TElement>>;
  using Instances = std::vector<engine::Ref<TElement>>;

  ComplexPool(engine::Transform* root, int32_t createCount) : _root(root), _count(createCount) {}
  virtual ~ComplexPool() = default;

  // The list is kept by reference: the caller keeps it alive, and later changes to it show.
  // A key that has a list keeps it.
  void AddTemplates(TType type, const Templates& templates) { _templates.Add(type, &templates); }
  void AddTemplates(TType type, Templates&& templates) = delete;
  void ClearTemplates() { _templates.Clear(); }
  void PrepareTemplates() {
    ReturnAll();
    CleanTemplates();
    WarmUpTemplates();
  }

  // A free instance of the key, chosen at random (a new one when none is free); nullptr for a key
  // that was never warmed up.
  TElement* GetItem(TType type) {
    Instances* free = _freeObjects.Find(type);
    if (free == nullptr) {
      return nullptr;
    }
    TElement* item = nullptr;
    if (!free->empty()) {
      const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(free->size()));
      item = (*free)[static_cast<size_t>(pick)].Get();
      free->erase(free->begin() + pick);
    } else {
      item = CreateOne(type);
    }
    if (item == nullptr) {
      return nullptr;
    }
    _activeObjects.Find(type)->push_back(item);
    item->Activate();
    return item;
  }

  void ReturnItem(TElement* item) {
    if (item == nullptr) {
      return;
    }
    item->Deactivate();
    const TType type = item->PoolType();
    Instances* active = _activeObjects.Find(type);
    if (active == nullptr) {
      return;
    }
    Instances& free = *_freeObjects.Find(type);
    if (Holds(free, item)) {
      engine::Log::Error("Item already exist " + item->GetGameObject().Name());
      return;
    }
    auto it = std::find(active->begin(), active->end(), item);
    if (it != active->end()) {
      active->erase(it);
    }
    free.push_back(item);
  }

  // The key's free and handed-out instances, in list order; nullptr for a key without lists.
  const Instances* FreeObjects(TType type) const { return _freeObjects.Find(type); }
  const Instances* ActiveObjects(TType type) const { return _activeObjects.Find(type); }

  void ReturnAll() {
    for (auto& [type, active] : _activeObjects) {
      for (const engine::Ref<TElement>& ref : active) {
        TElement* item = ref.Get();
        if (item == nullptr) {
          continue;  // destroyed from outside
        }
        item->Deactivate();
        Instances* free = _freeObjects.Find(item->PoolType());
        if (free != nullptr && Holds(*free, item)) {
          engine::Log::Error("Item already exist " + item->GetGameObject().Name());
          return;
        }
        if (free != nullptr) {
          free->push_back(item);
        }
      }
      active.clear();
    }
  }

 private:
  static bool Holds(const Instances& list, const TElement* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  static std::string KeyText(TType type) {
    if constexpr (std::is_enum_v<TType>) {
      return std::to_string(static_cast<std::underlying_type_t<TType>>(type));
    } else if constexpr (std::is_integral_v<TType>) {
      return std::to_string(type);
    } else {
      std::ostringstream text;
      text << type;
      return text.str();
    }
  }

  TElement* Make(TType type, const TElement& templateElement) {
    TElement* instance = engine::Instantiate(templateElement, _root);
    if (instance == nullptr) {
      return nullptr;
    }
    instance->GetGameObject().SetName(KeyText(type) + "_" + templateElement.GetGameObject().Name());
    instance->SetPoolType(type);
    instance->Deactivate();
    return instance;
  }

  void WarmUpTemplates() {
    for (auto& [type, templates] : _templates) {
      CreateTemplates(type);
    }
  }

  void CleanTemplates() {
    std::vector<TType> retired;
    for (auto& [type, free] : _freeObjects) {
      if (!_templates.Contains(type)) {
        retired.push_back(type);
      }
    }
    for (const TType& type : retired) {
      DestroyTemplates(type);
      _freeObjects.Remove(type);
      _activeObjects.Remove(type);
    }
  }

  TElement* CreateOne(TType type) {
    const Templates* const* templates = _templates.Find(type);
    if (templates == nullptr || (*templates)->empty()) {
      return nullptr;
    }
    const Templates& list = **templates;
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(list.size()));
    const TElement* templateElement = list[static_cast<size_t>(pick)].Get();
    return templateElement != nullptr ? Make(type, *templateElement) : nullptr;
  }

  void CreateTemplates(TType type) {
    const Templates* const* templates = _templates.Find(type);
    if (_freeObjects.Contains(type) || templates == nullptr) {
      return;
    }
    const Templates& list = **templates;
    Instances made;
    made.reserve(list.size() * static_cast<size_t>(std::max(_count, 0)));
    for (const engine::Ref<TElement>& ref : list) {
      for (int32_t i = 0; i < _count; ++i) {
        if (const TElement* templateElement = ref.Get()) {
          if (TElement* instance = Make(type, *templateElement)) {
            made.push_back(instance);
          }
        }
      }
    }
    Instances active;
    active.reserve(made.capacity());
    _freeObjects.Add(type, std::move(made));
    _activeObjects.Add(type, std::move(active));
  }

  // A retired key's free instances go with their scene objects; a switched-off object left
  // behind under the root would never be used again.
  void DestroyTemplates(TType type) {
    Instances* free = _freeObjects.Find(type);
    if (free == nullptr) {
      return;
    }
    for (const engine::Ref<TElement>& ref : *free) {
      if (TElement* item = ref.Get()) {
        item->Deactivate();
        engine::Destroy(&item->GetGameObject());
      }
    }
  }

  InsertionOrderedMap<TType, const Templates*> _templates;
  InsertionOrderedMap<TType, Instances> _freeObjects;
  InsertionOrderedMap<TType, Instances> _activeObjects;
  engine::Transform* _root;
  int32_t _count;
};

}  // namespace Game
