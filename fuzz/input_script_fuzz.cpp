// The input script reader, and playing what it read into an input state.
#include <string>

#include "app/lib/input_script.hpp"
#include "engine/input_state.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    app::InputScript script = app::InputScript::Parse(text, "script.txt");
    engine::InputState input;
    for (int64_t frame = 1; frame <= 64; ++frame) {
      script.Apply(frame, input);
    }
  } catch (const app::ScriptError&) {
  }
  return 0;
}
