// The stage reader, against the shipped conveyor layout.
#include <cstdlib>

#include "content/content_error.hpp"
#include "content/scene/stage_loader.hpp"
#include "fuzz_file.hpp"

// Loads each input as a stage beside one fixed layout, whose path is built on the first call;
// ContentError is a normal refusal, other exceptions escape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path layout =
      std::filesystem::path(BELTSCAN_FUZZ_ASSETS) / "scene" / "game.json";
  const auto file = fuzz::WriteInput(data, size, "stage.json");
  try {
    content::LoadStage(file, layout);
  } catch (const content::ContentError&) {
  }
  return 0;
}
