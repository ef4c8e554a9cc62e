/*
 * Pairs a typed pointer with the object's handle and gives the pointer out only while the handle
 * still resolves, without owning the object.
 */
#pragma once

#include "engine/object.hpp"

namespace engine {

// Weak reference to an engine object: reads as none once the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object != nullptr) {
      _handle = object->GetHandle();
      _object = object;
    }
  }
  // Converts through Get, so a reference to a destroyed object becomes an empty one.
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    if (_object == nullptr || Object::Resolve(_handle) == nullptr) {
      return nullptr;
    }
    return _object;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // References to two different destroyed objects compare equal, since both read as null.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  Handle _handle;
  T* _object = nullptr;
};

}  // namespace engine
