/*
 * Bridges C++ and the page's JavaScript in both directions. Each function in app::web_page wraps
 * one EM_JS function, turning std::string into a C string for the call. The callbacks on Module
 * and the turn screen's elements are optional: where the page lacks one, the call does nothing.
 */
#include "app/web/page_hooks.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The buffer is allocated on the C heap and belongs to the caller. Its size counts UTF-8 bytes
// plus the closing zero: "?seed=7" takes 7 + 1 = 8.
EM_JS(char*, beltscan_page_query, (), {
  const text = window.location.search || "";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(void, beltscan_page_first_frame, (), {
  if (Module.onFirstFrame) {
    Module.onFirstFrame();
  }
});

EM_JS(void, beltscan_page_error, (const char* message), {
  const text = UTF8ToString(message);
  if (Module.onGameError) {
    Module.onGameError(text);
  }
});

EM_JS(void, beltscan_page_turn_text, (const char* title, const char* note), {
  // The build's JS optimizer reads older JS only: no destructuring, no for-of.
  var element = document.getElementById("turn-title");
  if (element) {
    element.textContent = UTF8ToString(title);
  }
  element = document.getElementById("turn-note");
  if (element) {
    element.textContent = UTF8ToString(note);
  }
});

EM_JS(void, beltscan_page_language, (const char* code),
      { document.documentElement.lang = UTF8ToString(code); });

// An unset Module.updateReady is falsy and reads as 0, not ready.
EM_JS(int, beltscan_page_update_ready, (), { return Module.updateReady ? 1 : 0; });

EM_JS(void, beltscan_page_take_update, (), {
  if (Module.takeUpdate) {
    Module.takeUpdate();
  }
});

namespace app::web_page {

std::string Query() {
  char* text = beltscan_page_query();
  // Copied before the free, since query must not point into the released buffer.
  std::string query(text);
  std::free(text);
  return query;
}

void FirstFrameDrawn() {
  beltscan_page_first_frame();
}

bool UpdateReady() {
  return beltscan_page_update_ready() != 0;
}

void TakeUpdate() {
  beltscan_page_take_update();
}

void SetTurnScreenText(const std::string& title, const std::string& note) {
  beltscan_page_turn_text(title.c_str(), note.c_str());
}

void SetPageLanguage(const std::string& code) {
  beltscan_page_language(code.c_str());
}

void ShowError(const std::string& message) {
  beltscan_page_error(message.c_str());
}

}  // namespace app::web_page
