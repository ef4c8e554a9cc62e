// The conveyor layout reader and its checks.
#include "content/content_error.hpp"
#include "content/scene/conveyor_layout_loader.hpp"
#include "fuzz_file.hpp"

// Stores the input as a file and loads it as a layout; ContentError is an accepted refusal, other
// exceptions escape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::WriteInput(data, size, "game.json");
  try {
    content::LoadConveyorLayout(file);
  } catch (const content::ContentError&) {
  }
  return 0;
}
