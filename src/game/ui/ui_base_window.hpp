#pragma once

#include "game/core/mono_singleton.hpp"

namespace Game {

// Base of every window: each concrete window T is a singleton reachable as the Instance of
// MonoSingleton<UIBaseWindow<T>>.
//
// So far a window only knows whether it is open and how often it was opened; its panel, canvas
// group and the opening and closing animations come with the UI toolkit.
template <class T>
class UIBaseWindow : public MonoSingleton<UIBaseWindow<T>> {
 public:
  using MonoSingleton<UIBaseWindow<T>>::MonoSingleton;

  virtual void OpenWindow() {
    _isOpen = true;
    ++_openCount;
  }
  virtual void CloseWindow() { _isOpen = false; }

  bool IsOpen() const { return _isOpen; }
  int OpenCount() const { return _openCount; }

 private:
  bool _isOpen = false;
  int _openCount = 0;
};

}  // namespace Game
