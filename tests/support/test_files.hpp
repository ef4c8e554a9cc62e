#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// A file's bytes, or nothing when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// The 16-bit samples of the data chunk of a WAVE file, as OpenAL Soft's wave writer writes
// them (mono in the tests); empty when the file has no data chunk.
std::vector<int16_t> WaveSamples(const std::filesystem::path& file);

}  // namespace test_support
