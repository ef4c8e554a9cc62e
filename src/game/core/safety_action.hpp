/*
 * Raises an event of no, one or two arguments only after asking it whether anyone is subscribed;
 * with no subscribers the call does nothing and the arguments are dropped.
 */
#pragma once

#include "engine/event.hpp"

// Raises a callback list only when it has subscribers.
class SafetyAction {
 public:
  static void SafeInvoke(const engine::Event<>& action) {
    if (action.HasSubscribers()) {
      action.Invoke();
    }
  }
  template <class A>
  static void SafeInvoke(const engine::Event<A>& action, A arg) {
    if (action.HasSubscribers()) {
      action.Invoke(arg);
    }
  }
  template <class A, class B>
  static void SafeInvoke(const engine::Event<A, B>& action, A first, B second) {
    if (action.HasSubscribers()) {
      action.Invoke(first, second);
    }
  }
};
