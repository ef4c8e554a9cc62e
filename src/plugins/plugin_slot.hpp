#pragma once

#include <memory>
#include <utility>

namespace plugins {

// The one installed implementation of a plugin interface I, for the thread. Until the app
// installs one (the desktop stand-in, a browser one, a test double), Get answers with I's own
// fallback, made by I::MakeFallback() on first use, which keeps everything in memory.
//
// Plugins outlive engines and scene loads. They are per thread, like every engine's state
// (engine_state.hpp): an engine run on a thread of its own (a balancing tool's) gets the
// in-memory fallbacks unless that thread installs its own.
template <class I>
class PluginSlot {
 public:
  static I& Get() {
    if (!s_installed) {
      s_installed = I::MakeFallback();
    }
    return *s_installed;
  }
  // Returns the implementation that was installed before (possibly none).
  static std::shared_ptr<I> Install(std::shared_ptr<I> plugin) {
    return std::exchange(s_installed, std::move(plugin));
  }

 private:
  static inline thread_local std::shared_ptr<I> s_installed;
};

// Installs an implementation for one scope and puts the previous one back at its end:
//
//   plugins::ScopedPlugin<plugins::RecordingAnalytics> analytics;
//   ... run frames ...
//   EXPECT_EQ(analytics->InitializeCount(), 1);
//
// D names its interface as D::Interface (every plugin interface declares it).
template <class D>
class ScopedPlugin {
 public:
  using Interface = typename D::Interface;

  template <class... A>
  explicit ScopedPlugin(A&&... args) : _plugin(std::make_shared<D>(std::forward<A>(args)...)) {
    _previous = PluginSlot<Interface>::Install(_plugin);
  }
  ~ScopedPlugin() { PluginSlot<Interface>::Install(std::move(_previous)); }
  ScopedPlugin(const ScopedPlugin&) = delete;
  ScopedPlugin& operator=(const ScopedPlugin&) = delete;

  D& operator*() const { return *_plugin; }
  D* operator->() const { return _plugin.get(); }
  const std::shared_ptr<D>& Get() const { return _plugin; }

 private:
  std::shared_ptr<D> _plugin;
  std::shared_ptr<Interface> _previous;
};

}  // namespace plugins
