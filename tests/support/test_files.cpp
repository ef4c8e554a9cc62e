/*
 * Reads whole files into memory and takes wave samples out of them.
 */
#include "support/test_files.hpp"

#include <cstring>
#include <fstream>
#include <iterator>

namespace test_support {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int16_t> WaveSamples(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  const size_t data = bytes.find("data");
  // The samples begin 8 bytes after the tag's start: four for "data", four for the chunk's size.
  if (data == std::string::npos || data + 8 > bytes.size()) {
    return {};
  }
  // Counted up to the end of the file; an odd last byte is left out.
  std::vector<int16_t> samples((bytes.size() - data - 8) / 2);
  std::memcpy(samples.data(), bytes.data() + data + 8, samples.size() * 2);
  return samples;
}

}  // namespace test_support
