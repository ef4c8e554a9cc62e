#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.hpp"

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

  // A callable of any kind; its identity is this delegate and its copies. Allocates once, here.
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

class EventBase;
template <class... Args>
class Event;

// The handlers one subscriber added to any number of events; they all go when the record goes
// (or at Clear). A component has one (`_subscriptions`), which the engine clears right after the
// component's destruction step, and whose handlers are skipped from the moment the component is
// destroyed. Either side may go first: an event that dies tells the records holding its handlers.
//
//   _subscriptions.Add<&Foo::OnLevelStarted>(hub->LevelStarted, this);
class Subscriptions {
 public:
  // owner: the object whose death silences these handlers; none for a plain owner.
  explicit Subscriptions(const Object* owner = nullptr) : _owner(owner) {}
  ~Subscriptions() { Clear(); }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  template <auto Member, class... Args>
  void Add(Event<Args...>& event, typename detail::MemberOf<decltype(Member)>::Class* target);
  template <class... Args>
  void Add(Event<Args...>& event, const Delegate<Args...>& handler);

  // Room for that many events, for a record that first subscribes while a level runs.
  void Reserve(size_t events) { _events.reserve(events); }
  // Removes every handler this record added, from every event.
  void Clear();
  bool Empty() const { return _events.empty(); }
  // False once the owner has been destroyed; its handlers are then skipped by every raise.
  bool Live() const { return _owner == nullptr || _owner->IsAlive(); }

 private:
  friend class EventBase;
  template <class... Args>
  friend class Event;
  void Attach(EventBase& event);
  void Forget(EventBase& event) { std::erase(_events, &event); }

  const Object* _owner;
  std::vector<EventBase*> _events;  // each event once
};

// What a subscription record needs of any event.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

 protected:
  ~EventBase() {
    for (Subscriptions* scope : _scopes) {
      scope->Forget(*this);
    }
  }
  virtual void RemoveScoped(const Subscriptions& scope) = 0;
  void Track(Subscriptions& scope) {
    if (std::find(_scopes.begin(), _scopes.end(), &scope) == _scopes.end()) {
      _scopes.push_back(&scope);
    }
  }

 private:
  friend class Subscriptions;
  void Untrack(Subscriptions& scope) { std::erase(_scopes, &scope); }

  std::vector<Subscriptions*> _scopes;  // records that added handlers here
};

inline void Subscriptions::Attach(EventBase& event) {
  if (std::find(_events.begin(), _events.end(), &event) == _events.end()) {
    _events.push_back(&event);
  }
  event.Track(*this);
}

inline void Subscriptions::Clear() {
  // Each event forgets this record as it goes, so walk from the back.
  while (!_events.empty()) {
    EventBase* event = _events.back();
    _events.pop_back();
    event->RemoveScoped(*this);
    event->Untrack(*this);
  }
}

// Multicast callback list. The list is immutable: add and remove build a new one and swap it in
// with a compare-and-swap loop; a raise calls the list as it stood when the raise began.
//
// Lists live in storage the event keeps and reuses, so once an event has seen its largest list,
// subscribing and unsubscribing allocate nothing. A replaced list is reused only when no raise of
// this event is running. Like everything of one engine, an event is used from the thread that
// runs that engine; the compare-and-swap keeps a racing add or remove from being lost.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = Delegate<Args...>;

  Event() = default;
  ~Event() = default;

  void Add(const Handler& handler) { Insert(handler, nullptr); }

  // Takes away the most recently added occurrence; a handler not in the list changes nothing.
  void Remove(const Handler& handler) {
    Swap([&](const Node* current, Node& next) {
      if (current == nullptr) {
        return false;
      }
      auto found = std::find_if(current->entries.rbegin(), current->entries.rend(),
                                [&](const Entry& e) { return e.handler == handler; });
      if (found == current->entries.rend()) {
        return false;
      }
      const auto skip = current->entries.rend() - found - 1;
      next.entries.assign(current->entries.begin(), current->entries.begin() + skip);
      next.entries.insert(next.entries.end(), current->entries.begin() + skip + 1,
                          current->entries.end());
      return true;
    });
  }

  template <auto Member>
  void Add(typename detail::MemberOf<decltype(Member)>::Class* target) {
    Add(Handler::template Bind<Member>(target));
  }
  template <auto Member>
  void Remove(typename detail::MemberOf<decltype(Member)>::Class* target) {
    Remove(Handler::template Bind<Member>(target));
  }

  void Clear() { Retire(_list.exchange(nullptr)); }
  // Room for lists of that many handlers: each list gets it when it is next taken, so once every
  // list has been used, adding and removing handlers up to that count allocates nothing.
  void Reserve(size_t handlers) { _room = std::max(_room, handlers); }
  bool HasSubscribers() const { return _list.load() != nullptr; }
  size_t Count() const {
    const Node* list = _list.load();
    return list ? list->entries.size() : 0;
  }

  // Only the owner should call this; the game's owners do so through SafeInvoke-style helpers.
  // A handler that throws ends the raise; the list is still released.
  void Invoke(Args... args) const {
    RaiseScope raise(*this);
    const Node* list = _list.load();
    if (list == nullptr) {
      return;
    }
    for (const Entry& entry : list->entries) {
      if (entry.owner.generation == 0 || Object::Resolve(entry.owner) != nullptr) {
        entry.handler(args...);
      }
    }
  }

 private:
  friend class Subscriptions;

  struct Entry {
    Handler handler;
    const Subscriptions* scope;  // the record that added it, or none; compared, never read
    Handle owner;                // that record's owner, or none: the handler is skipped once
                                 // the owner is destroyed
  };
  struct Node {
    std::vector<Entry> entries;  // never empty while current: an empty list is a null pointer
  };

  // Counts the raises running, and hands back replaced lists once the outermost one ends.
  class RaiseScope {
   public:
    explicit RaiseScope(const Event& event) : _event(event) { _event._raising.fetch_add(1); }
    ~RaiseScope() {
      if (_event._raising.fetch_sub(1) == 1) {
        _event.Reclaim();
      }
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

   private:
    const Event& _event;
  };

  void Insert(const Handler& handler, const Subscriptions* scope) {
    Swap([&](const Node* current, Node& next) {
      if (current != nullptr) {
        next.entries.assign(current->entries.begin(), current->entries.end());
      } else {
        next.entries.clear();
      }
      next.entries.push_back(Entry{handler, scope, OwnerOf(scope)});
      return true;
    });
  }

  static Handle OwnerOf(const Subscriptions* scope) {
    return scope != nullptr && scope->_owner != nullptr ? scope->_owner->GetHandle() : Handle{};
  }

  void RemoveScoped(const Subscriptions& scope) override {
    Swap([&](const Node* current, Node& next) {
      if (current == nullptr) {
        return false;
      }
      if (std::none_of(current->entries.begin(), current->entries.end(),
                       [&](const Entry& e) { return e.scope == &scope; })) {
        return false;
      }
      next.entries.clear();
      for (const Entry& e : current->entries) {
        if (e.scope != &scope) {
          next.entries.push_back(e);
        }
      }
      return true;
    });
  }

  // build(current, next) fills next from current (none when the list is empty) and says whether
  // anything changes. The new list is swapped in, retrying on a race.
  template <class Build>
  void Swap(Build&& build) {
    Node* current = _list.load();
    for (;;) {
      Node* next = Acquire();
      if (!build(current, *next)) {
        Release(next);
        return;
      }
      Node* published = next->entries.empty() ? nullptr : next;
      if (published == nullptr) {
        Release(next);
      }
      if (_list.compare_exchange_weak(current, published)) {
        Retire(current);
        return;
      }
      if (published != nullptr) {
        Release(next);
      }
    }
  }

  Node* Acquire() {
    if (!_free.empty()) {
      Node* node = _free.back();
      _free.pop_back();
      if (node->entries.capacity() < _room) {
        node->entries.reserve(_room);
      }
      return node;
    }
    _storage.push_back(std::make_unique<Node>());
    _storage.back()->entries.reserve(_room);
    // Every list may be free or retired at once, so handing one back allocates nothing.
    _free.reserve(_storage.size());
    _retired.reserve(_storage.size());
    return _storage.back().get();
  }
  void Release(Node* node) { _free.push_back(node); }
  void Retire(Node* node) const {
    if (node == nullptr) {
      return;
    }
    if (_raising.load() == 0) {
      _free.push_back(node);
    } else {
      _retired.push_back(node);
    }
  }
  void Reclaim() const {
    _free.insert(_free.end(), _retired.begin(), _retired.end());
    _retired.clear();
  }

  std::atomic<Node*> _list{nullptr};
  mutable std::atomic<int> _raising{0};
  std::vector<std::unique_ptr<Node>> _storage;  // every list this event has made
  mutable std::vector<Node*> _free;             // neither current nor read by a raise
  mutable std::vector<Node*> _retired;          // replaced while a raise was running
  size_t _room = 0;                             // handlers each list has room for
};

template <auto Member, class... Args>
void Subscriptions::Add(Event<Args...>& event,
                        typename detail::MemberOf<decltype(Member)>::Class* target) {
  Add(event, Delegate<Args...>::template Bind<Member>(target));
}

template <class... Args>
void Subscriptions::Add(Event<Args...>& event, const Delegate<Args...>& handler) {
  Attach(event);
  event.Insert(handler, this);
}

}  // namespace engine
