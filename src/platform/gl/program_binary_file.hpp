#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gl {

// What a kept program binary was made for. A binary is handed to the driver only where both
// are the same as now: another driver, another version of it or other shading texts would make
// it stale.
struct ProgramKey {
  // The context's vendor, renderer, version and shading language version.
  std::string driver;
  // The vertex and the fragment text exactly as compiled, version lines included.
  std::string shaders;
};

// The driver's own binary of one linked program, in one of the formats it offers.
struct ProgramBinary {
  uint32_t format = 0;
  std::string bytes;
};

// One program's file: a first line naming the layout, a checksum of everything after it, the
// two keys in full, the format and the binary. Lengths and numbers are in the machine's own
// byte order: the file is only ever read where it was written.
std::string EncodeProgramFile(const ProgramKey& key, const ProgramBinary& binary);

enum class ProgramFileVerdict {
  Usable,
  Damaged,       // cut short, too long, a wrong first line or a wrong checksum
  OtherDriver,   // whole, but made by another driver or another version of it
  OtherShaders,  // whole, made by this driver, from other shading texts
};

struct ProgramFileRead {
  ProgramFileVerdict verdict = ProgramFileVerdict::Damaged;
  // What a whole file was made for.
  ProgramKey key;
  // Set when usable.
  ProgramBinary binary;
  // Why a damaged file is damaged ("cut short", "checksum does not match", ...).
  std::string problem;
};

ProgramFileRead DecodeProgramFile(std::string_view file, const ProgramKey& key);

}  // namespace gl
