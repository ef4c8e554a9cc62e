// The model reader, for box and item models alike.
#include "content/content_error.hpp"
#include "content/models/model_reader.hpp"
#include "fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::WriteInput(data, size, "model.json");
  for (const content::ModelKind kind : {content::ModelKind::Box, content::ModelKind::Item}) {
    try {
      content::ReadModel(file, kind);
    } catch (const content::ContentError&) {
    }
  }
  return 0;
}
