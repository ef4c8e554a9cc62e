#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
template <class F>
struct MemberOf;
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...)> {
  using Class = T;
};
}  // namespace detail

// One callback. Two delegates made for the same object and member function are equal, so a
// handler made afresh removes an earlier subscription.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  template <auto Member>
  static Delegate Bind(typename detail::MemberOf<decltype(Member)>::Class* target) {
    using T = typename detail::MemberOf<decltype(Member)>::Class;
    Delegate d;
    d._target = target;
    d._thunk = [](const Delegate& self, Args... args) {
      (static_cast<T*>(self._target)->*Member)(std::forward<Args>(args)...);
    };
    return d;
  }

  template <void (*Function)(Args...)>
  static Delegate Bind() {
    Delegate d;
    d._thunk = [](const Delegate&, Args... args) { Function(std::forward<Args>(args)...); };
    return d;
  }

  // A callable of any kind; its identity is this delegate and its copies.
  static Delegate FromCallable(std::function<void(Args...)> callable) {
    Delegate d;
    d._callable = std::make_shared<const std::function<void(Args...)>>(std::move(callable));
    d._thunk = [](const Delegate& self, Args... args) {
      (*self._callable)(std::forward<Args>(args)...);
    };
    return d;
  }

  void operator()(Args... args) const { _thunk(*this, std::forward<Args>(args)...); }
  explicit operator bool() const { return _thunk != nullptr; }
  bool operator==(const Delegate& other) const {
    return _target == other._target && _thunk == other._thunk && _callable == other._callable;
  }
  const void* Target() const { return _target; }

 private:
  using Thunk = void (*)(const Delegate&, Args...);
  void* _target = nullptr;
  Thunk _thunk = nullptr;
  std::shared_ptr<const std::function<void(Args...)>> _callable;
};

// Multicast callback list. The list is immutable: add and remove build a new one and swap it in
// with a compare-and-swap loop; a raise calls the list as it stood when the raise began.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;
  using List = std::vector<Handler>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(const Handler& handler) {
    std::shared_ptr<const List> current = _list.load();
    for (;;) {
      auto next = std::make_shared<List>(current ? *current : List{});
      next->push_back(handler);
      if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) {
        return;
      }
    }
  }

  // Takes away the most recently added occurrence; a handler not in the list changes nothing.
  void Remove(const Handler& handler) {
    std::shared_ptr<const List> current = _list.load();
    for (;;) {
      if (!current) {
        return;
      }
      auto found = std::find(current->rbegin(), current->rend(), handler);
      if (found == current->rend()) {
        return;
      }
      std::shared_ptr<const List> next;
      if (current->size() > 1) {
        auto copy = std::make_shared<List>(*current);
        copy->erase(copy->begin() + (current->rend() - found - 1));
        next = std::move(copy);
      }
      if (_list.compare_exchange_weak(current, next)) {
        return;
      }
    }
  }

  template <auto Member>
  void Add(typename detail::MemberOf<decltype(Member)>::Class* target) {
    Add(Handler::template Bind<Member>(target));
  }
  template <auto Member>
  void Remove(typename detail::MemberOf<decltype(Member)>::Class* target) {
    Remove(Handler::template Bind<Member>(target));
  }

  void Clear() { _list.store(nullptr); }
  bool HasSubscribers() const { return _list.load() != nullptr; }
  size_t Count() const {
    auto list = _list.load();
    return list ? list->size() : 0;
  }

  // Only the owner should call this; the game's owners do so through SafeInvoke-style helpers.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> list = _list.load();
    if (!list) {
      return;
    }
    for (const Handler& handler : *list) {
      handler(args...);
    }
  }

 private:
  std::atomic<std::shared_ptr<const List>> _list;
};

}  // namespace engine
