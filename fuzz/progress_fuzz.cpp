// The progress file: the parser, the kinds the game declares, and a write of what was read,
// which must read back the same.
#include <cstdlib>
#include <string>

#include "engine/json_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto values = engine::ParseFlatJsonObject(text, error);
  if (!values) {
    if (error.rfind("line ", 0) != 0) {
      std::abort();  // every failure names its place
    }
    return 0;
  }
  const std::string written = engine::WriteFlatJsonObject(*values);
  const auto again = engine::ParseFlatJsonObject(written, error);
  if (!again || *again != *values) {
    std::abort();
  }
  return 0;
}
