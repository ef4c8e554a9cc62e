/*
 * Encodes a program binary together with the driver and shader keys it was made under, and checks
 * that decoding gives it back only when the file is whole and both keys match. One test takes the
 * plain round trip. The parameterised one starts from the same good file each time, passes it
 * through a case's change and decodes it under that case's key. Everything works on strings, so no
 * OpenGL context is needed.
 */
#include "platform/gl/program_binary_file.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using gl::ProgramFileVerdict;

// The driver text holds line breaks of its own, so the round trip also shows that a newline inside
// a key does not end it early.
const gl::ProgramKey kKey{"Mesa\nllvmpipe\n4.5 Mesa 22.3.6\n4.50",
                          "#version 330 core\nvoid main(){}"};
// The length is given because the second byte is zero, where a plain C string would end. Four
// escaped bytes and the seven of " binary" make 11, so 12 takes in the literal's closing zero too.
// The space also ends the \xff escape, which would otherwise read the b as a hex digit.
const gl::ProgramBinary kBinary{0x875f, std::string("\x01\x00\x7f\xff binary", 12)};

TEST(ProgramBinaryFileTest, AWholeFileForTheSameKeysGivesItsBinaryBack) {
  const gl::ProgramFileRead read =
      gl::DecodeProgramFile(gl::EncodeProgramFile(kKey, kBinary), kKey);
  ASSERT_EQ(read.verdict, ProgramFileVerdict::Usable) << read.problem;
  EXPECT_EQ(read.binary.format, kBinary.format);
  EXPECT_EQ(read.binary.bytes, kBinary.bytes);
  EXPECT_EQ(read.key.driver, kKey.driver);
  EXPECT_EQ(read.key.shaders, kKey.shaders);
}

// The key is what the decoder is asked for, not what the file was made with, so a case can leave
// the file whole and differ in the key alone.
struct BadFile {
  const char* what;
  std::function<std::string(std::string)> spoil;
  gl::ProgramKey key;
  ProgramFileVerdict verdict;
};

class ProgramBinaryFileBadTest : public ::testing::TestWithParam<BadFile> {};

// Whatever is wrong with a file, its binary never reaches the driver.
TEST_P(ProgramBinaryFileBadTest, IsNotUsed) {
  const BadFile& bad = GetParam();
  const std::string file = bad.spoil(gl::EncodeProgramFile(kKey, kBinary));
  const gl::ProgramFileRead read = gl::DecodeProgramFile(file, bad.key);
  EXPECT_EQ(read.verdict, bad.verdict) << bad.what;
  EXPECT_TRUE(read.binary.bytes.empty()) << bad.what;
  // Only damage comes with a problem text; a whole file kept for another driver or other shaders
  // leaves it empty.
  EXPECT_EQ(read.problem.empty(), bad.verdict != ProgramFileVerdict::Damaged) << bad.what;
}

// Counts from 1 for the last byte, and fromEnd must lie between 1 and the file's size. The XOR
// changes one bit, so the byte is sure to differ while the length stays.
std::string Flip(std::string file, size_t fromEnd) {
  file[file.size() - fromEnd] = static_cast<char>(file[file.size() - fromEnd] ^ 0x10);
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramBinaryFileBadTest,
    ::testing::Values(
        BadFile{"empty", [](std::string) { return std::string(); }, kKey,
                ProgramFileVerdict::Damaged},
        BadFile{"first line only", [](std::string f) { return f.substr(0, f.find('\n') + 1); },
                kKey, ProgramFileVerdict::Damaged},
        BadFile{"cut in the binary", [](std::string f) { return f.substr(0, f.size() - 3); }, kKey,
                ProgramFileVerdict::Damaged},
        BadFile{"cut in the keys", [](std::string f) { return f.substr(0, 40); }, kKey,
                ProgramFileVerdict::Damaged},
        BadFile{"a byte added", [](std::string f) { return f + "x"; }, kKey,
                ProgramFileVerdict::Damaged},
        BadFile{"a bit flipped in the binary", [](std::string f) { return Flip(f, 2); }, kKey,
                ProgramFileVerdict::Damaged},
        BadFile{"a bit flipped in the checksum",
                [](std::string f) {
                  f[f.find('\n') + 1] ^= 0x01;
                  return f;
                },
                kKey, ProgramFileVerdict::Damaged},
        BadFile{"another layout's first line",
                [](std::string f) {
                  // Spoils the file only as long as the current first line ends in something other
                  // than '2'.
                  f[f.find('\n') - 1] = '2';
                  return f;
                },
                kKey, ProgramFileVerdict::Damaged},
        BadFile{"an empty binary",
                [](std::string) {
                  // Encoded afresh instead of cut, so that the missing bytes are the only thing
                  // wrong with the file.
                  return gl::EncodeProgramFile(kKey, gl::ProgramBinary{1, ""});
                },
                kKey, ProgramFileVerdict::Damaged},
        BadFile{"another driver version", [](std::string f) { return f; },
                gl::ProgramKey{"Mesa\nllvmpipe\n4.5 Mesa 23.0.0\n4.50", kKey.shaders},
                ProgramFileVerdict::OtherDriver},
        BadFile{"other shaders", [](std::string f) { return f; },
                gl::ProgramKey{kKey.driver, kKey.shaders + " "}, ProgramFileVerdict::OtherShaders}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
      // Test names may hold only letters, digits and underscores: "a byte added" becomes
      // a_byte_added. Two cases whose texts differ only in punctuation would clash.
      std::string name;
      for (const char c : std::string(info.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

}  // namespace
