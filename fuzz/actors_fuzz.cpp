// The actors reader (lamps, worker, props, vehicles), against the shipped stage it refers to.
#include "content/content_error.hpp"
#include "content/scene/actors_loader.hpp"
#include "content/scene/stage_loader.hpp"
#include "fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path scene = std::filesystem::path(BELTSCAN_FUZZ_ASSETS) / "scene";
  static const content::StageDescription stage =
      content::LoadStage(scene / "stage.json", scene / "game.json");
  const auto file = fuzz::WriteInput(data, size, "actors.json");
  try {
    content::LoadActors(file, stage);
  } catch (const content::ContentError&) {
  }
  return 0;
}
