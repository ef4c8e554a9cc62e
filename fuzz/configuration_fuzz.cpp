// Every configuration file's reader on one input: each must either load it or throw
// ContentError, never crash, hang or exhaust memory.
#include "content/config/configuration.hpp"
#include "content/content_error.hpp"
#include "fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::WriteInput(data, size, "config.json");
  const content::AssetLookup lookup;
  try {
    content::LoadLevels(file);
  } catch (const content::ContentError&) {
  }
  try {
    content::LoadItemTypes(file, lookup);
  } catch (const content::ContentError&) {
  }
  try {
    content::LoadBoxes(file, lookup);
  } catch (const content::ContentError&) {
  }
  try {
    content::LoadCaseFill(file);
  } catch (const content::ContentError&) {
  }
  try {
    content::LoadTruck(file);
  } catch (const content::ContentError&) {
  }
  return 0;
}
