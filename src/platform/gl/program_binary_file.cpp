/*
 * Turns a linked program's binary into one self-checking string and back. Encoding builds the body
 * first, because the checksum that precedes it covers all of it. Decoding takes the fields off in
 * the same order and judges the file whole before comparing its keys with the caller's, so the two
 * functions must change together, along with the first line.
 */
#include "platform/gl/program_binary_file.hpp"

#include <cstring>
#include <optional>

namespace gl {
namespace {

// The layout's version is in the line: a file of another layout reads as damaged and is made
// anew.
constexpr std::string_view kFirstLine = "beltscan program binary 1\n";

// FNV-1a: finds a cut, a flipped bit or a stray write; nobody forges a cache they could simply
// delete.
uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    // The cast keeps bytes from 0x80 up positive; a signed char would spread its sign over the
    // hash's upper bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Copies the value's raw bytes, so T must be trivially copyable and its width is part of the
// layout.
template <class T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

// A four-byte length goes first, so the text may hold zeros or line breaks: "abc" takes 7 bytes.
void PutText(std::string& out, std::string_view text) {
  Put(out, static_cast<uint32_t>(text.size()));
  out.append(text);
}

// Reads fields off the front of the file; every read fails once the file is cut short.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  template <class T>
  std::optional<T> Take() {
    if (_bytes.size() < sizeof(T)) {
      return std::nullopt;
    }
    // Copied rather than cast, since a field after a text can start at an unaligned address.
    T value;
    std::memcpy(&value, _bytes.data(), sizeof(T));
    _bytes.remove_prefix(sizeof(T));
    return value;
  }

  // The result is a view into the file's own bytes and lives only as long as they do.
  std::optional<std::string_view> TakeText() {
    const std::optional<uint32_t> size = Take<uint32_t>();
    if (!size || _bytes.size() < *size) {
      return std::nullopt;
    }
    const std::string_view text = _bytes.substr(0, *size);
    _bytes.remove_prefix(*size);
    return text;
  }

  bool Done() const { return _bytes.empty(); }

 private:
  std::string_view _bytes;
};

ProgramFileRead Damaged(std::string problem) {
  ProgramFileRead read;
  read.verdict = ProgramFileVerdict::Damaged;
  read.problem = std::move(problem);
  return read;
}

}  // namespace

std::string EncodeProgramFile(const ProgramKey& key, const ProgramBinary& binary) {
  std::string body;
  PutText(body, key.driver);
  PutText(body, key.shaders);
  Put(body, binary.format);
  PutText(body, binary.bytes);
  std::string file(kFirstLine);
  Put(file, Checksum(body));
  file += body;
  return file;
}

ProgramFileRead DecodeProgramFile(std::string_view file, const ProgramKey& key) {
  // On a file shorter than the line, substr gives what there is, and the comparison fails without
  // reading past the end.
  if (file.substr(0, kFirstLine.size()) != kFirstLine) {
    return Damaged("not a program binary of this game's layout");
  }
  Reader head(file.substr(kFirstLine.size()));
  const std::optional<uint64_t> checksum = head.Take<uint64_t>();
  if (!checksum) {
    return Damaged("cut short");
  }
  const std::string_view body = file.substr(kFirstLine.size() + sizeof(uint64_t));
  Reader fields(body);
  const std::optional<std::string_view> driver = fields.TakeText();
  const std::optional<std::string_view> shaders = fields.TakeText();
  const std::optional<uint32_t> format = fields.Take<uint32_t>();
  const std::optional<std::string_view> bytes = fields.TakeText();
  // Checked together: once one read fails, the values after it may come from the wrong place and
  // mean nothing.
  if (!driver || !shaders || !format || !bytes) {
    return Damaged("cut short");
  }
  if (!fields.Done()) {
    return Damaged("longer than its fields");
  }
  // Damage to a length usually shows above as a wrong size; the checksum catches what still
  // parses.
  if (Checksum(body) != *checksum) {
    return Damaged("its checksum does not match");
  }
  ProgramFileRead read;
  read.key = ProgramKey{std::string(*driver), std::string(*shaders)};
  // The driver is compared first, so a file differing in both is reported as another driver's.
  if (*driver != key.driver) {
    read.verdict = ProgramFileVerdict::OtherDriver;
  } else if (*shaders != key.shaders) {
    read.verdict = ProgramFileVerdict::OtherShaders;
  } else if (bytes->empty()) {
    return Damaged("it holds no binary");
  } else {
    read.verdict = ProgramFileVerdict::Usable;
    read.binary.format = *format;
    read.binary.bytes = std::string(*bytes);
  }
  return read;
}

}  // namespace gl
