// The reader of the addresses the app links to.
#include "content/config/app_links_loader.hpp"
#include "content/content_error.hpp"
#include "fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::WriteInput(data, size, "app_links.json");
  try {
    content::LoadAppLinks(file);
  } catch (const content::ContentError&) {
  }
  return 0;
}
