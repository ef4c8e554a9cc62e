// The browser build's entry: options from the page's address, then the game on the browser's
// animation frames until the page goes away.
#include <emscripten/html5.h>

#include <iostream>
#include <memory>

#include "app/lib/options.hpp"
#include "app/lib/query_options.hpp"
#include "app/web/page_hooks.hpp"
#include "app/web/web_run.hpp"
#include "platform/web/local_storage.hpp"

namespace {

// These live at file scope because animation frames keep coming after main has returned. g_run is
// built from the other two, so it is declared last.
web::LocalStorage g_storage;
app::Options g_options;
std::unique_ptr<app::WebRun> g_run;

void Fail(const std::string& message) {
  std::cerr << "beltscan: " << message << std::endl;
  app::web_page::ShowError(message);
  // Without a run, a later animation frame returns EM_FALSE. Before the run exists this reset does
  // nothing, so main can call Fail at any stage.
  g_run.reset();
}

EM_BOOL OnAnimationFrame(double nowMs, void*) {
  try {
    // EM_FALSE ends the browser's loop, both for a finished run and for a missing one.
    return g_run && g_run->AnimationFrame(nowMs) ? EM_TRUE : EM_FALSE;
  } catch (const std::exception& e) {
    Fail(e.what());
    return EM_FALSE;
  }
}

}  // namespace

int main() {
  std::string error;
  const auto args = app::QueryArguments(app::web_page::Query(), error);
  if (!args) {
    Fail(error);
    return 2;
  }
  try {
    g_options = app::ParseOptions(*args);
  } catch (const app::OptionError& e) {
    Fail(e.what());
    return 2;
  }
  try {
    g_run = std::make_unique<app::WebRun>(g_options, g_storage, std::cout);
  } catch (const std::exception& e) {
    Fail(e.what());
    return 1;
  }
  // Only registers the callback and returns; errors in later frames are therefore caught in
  // OnAnimationFrame, not here.
  emscripten_request_animation_frame_loop(&OnAnimationFrame, nullptr);
  return 0;
}
