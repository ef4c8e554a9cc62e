/*
 * Makes small programs in a real OpenGL context while a ProgramCache is alive, and checks what a
 * later cache on the same folder does with the file the first one kept. The programs are never
 * handed the cache: it works by being in scope, so the blocks around it mark where one start ends
 * and the next begins. The drawn pixel shows that the program works, while the file's inode and
 * the captured log show whether the kept binary was used or the program compiled.
 */
#include "platform/gl/program_cache.hpp"

#include <sys/stat.h>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/log.hpp"
#include "platform/gl/gl_program.hpp"
#include "platform/gl/program_binary_file.hpp"
#include "platform/sdl/offscreen_window.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A triangle that covers the picture, in one colour.
constexpr const char* kVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";
constexpr const char* kFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 outColor;
void main() { outColor = uColor; }
)";
// The fixture looks for the kept file as probe.bin, so this name and that path must change
// together.
constexpr const char* kName = "probe";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
// A file replaced by a new one gets another inode, even if the bytes are equal; one rewritten in
// place would keep its number. Gives 0 when the file cannot be examined.
ino_t Inode(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

class ProgramCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdl_test::PinOpenGlDriver(); }

  void SetUp() override { Open(); }

  void Open() {
    // Without this, the assignment below would create the new window while the old one still
    // lived. Programs belong to the context they were made in, so none may be kept across a call.
    window.reset();
    sdl::WindowOptions options;
    options.width = 16;
    options.height = 16;
    options.visible = false;
    std::string error;
    window = sdl::SdlWindow::Create(options, error);
    ASSERT_NE(window, nullptr) << error;
  }

  // The colour the program draws with uColor set to this.
  static glm::vec4 Drawn(const gl::GlProgram& program, const glm::vec4& color) {
    // A core profile refuses to draw without a bound vertex array, even though the shader reads no
    // attributes.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glViewport(0, 0, 16, 16);
    // Cleared first, so that a program that draws nothing reads back as black and not as an
    // earlier picture.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program.Id());
    glUniform4f(program.Uniform("uColor"), color.r, color.g, color.b, color.a);
    // The vertex shader places the corners by gl_VertexID: 0 at (-1, -1), 1 at (3, -1) and 2 at
    // (-1, 3), which covers the whole viewport without a vertex buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const glm::vec4 drawn = sdl_test::ReadPixel(8, 8);
    glDeleteVertexArrays(1, &vertexArray);
    return drawn;
  }

  // Made under the cache, and checked to draw.
  void MakeAndDraw(const char* fragment = kFragment) {
    const gl::GlProgram program(kName, kVertex, fragment);
    EXPECT_TRUE(sdl_test::Near(Drawn(program, kColor), kColor, 0.01f));
  }

  // The kept file as the driver of the current context would use it.
  gl::ProgramFileRead Kept() const {
    const std::string bytes = ReadAll(file);
    // Decoded twice: the first time with empty keys, only to learn the shaders the file names,
    // then with those and the current driver. The shaders therefore match by construction, and the
    // verdict tells of damage or another driver. DriverKey() must hold a value here, which the
    // tests make sure of by skipping first.
    const std::string shaders = gl::DecodeProgramFile(bytes, {}).key.shaders;
    return gl::DecodeProgramFile(bytes, gl::ProgramKey{*gl::ProgramCache::DriverKey(), shaders});
  }

  // The channels differ from each other and from the black background. Each is a whole step of 255
  // (51, 153 and 255), so an eight-bit picture holds it without rounding.
  const glm::vec4 kColor{0.2f, 0.6f, 1.0f, 1.0f};
  std::unique_ptr<sdl::SdlWindow> window;
  const test_support::TempFolder temp{"program-cache"};
  // Only a path: the fixture does not make the folder, so a test can check that it stays absent or
  // put a plain file in its place.
  const fs::path folder = temp / "programs";
  const fs::path file = folder / "probe.bin";
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper, and the test would go on.
#define SKIP_WITHOUT_BINARY_FORMATS()                                    \
  if (!gl::ProgramCache::DriverKey()) {                                  \
    GTEST_SKIP() << "the OpenGL driver here offers no program binaries"; \
  }

TEST_F(ProgramCacheTest, AProgramIsLinkedFromItsKeptBinaryAtTheNextStart) {
  SKIP_WITHOUT_BINARY_FORMATS();
  {
    const gl::ProgramCache cache(folder);
    MakeAndDraw();
  }
  ASSERT_TRUE(fs::is_regular_file(file));
  ASSERT_EQ(Kept().verdict, gl::ProgramFileVerdict::Usable);
  const ino_t written = Inode(file);
  // A new context, as at a new start.
  Open();
  // Capturing starts before the cache is made, so anything said while it opens the folder counts
  // too.
  const engine::LogCapture log;
  const gl::ProgramCache cache(folder);
  MakeAndDraw();
  EXPECT_TRUE(log.Entries().empty());
  // Compiled, the program would have been written anew, under a new file.
  EXPECT_EQ(Inode(file), written);
}

struct SpoiledFile {
  const char* what;
  std::function<void(const fs::path& file)> spoil;
  engine::LogLevel level;
  const char* said;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test.
class ProgramCacheSpoiledTest : public ProgramCacheTest,
                                public ::testing::WithParamInterface<SpoiledFile> {};

// Whatever happened to the file, the program is compiled and draws, the log says why, and the
// file is written anew for the next start.
TEST_P(ProgramCacheSpoiledTest, IsCompiledSaidAndKeptAnew) {
  SKIP_WITHOUT_BINARY_FORMATS();
  const SpoiledFile& spoiled = GetParam();
  {
    const gl::ProgramCache cache(folder);
    MakeAndDraw();
  }
  spoiled.spoil(file);
  // Started only after the file is spoiled, so the single entry expected below belongs to the
  // second run, and writing the file anew must add none.
  const engine::LogCapture log;
  {
    const gl::ProgramCache cache(folder);
    MakeAndDraw();
  }
  ASSERT_EQ(log.Entries().size(), 1u) << spoiled.what;
  EXPECT_EQ(log.Entries()[0].level, spoiled.level) << spoiled.what;
  EXPECT_NE(log.Entries()[0].message.find(file.string() + ": "), std::string::npos);
  EXPECT_NE(log.Entries()[0].message.find(spoiled.said), std::string::npos)
      << log.Entries()[0].message;
  EXPECT_EQ(Kept().verdict, gl::ProgramFileVerdict::Usable) << spoiled.what;
}

// Rewrites the kept file through the change, with a checksum that holds.
std::function<void(const fs::path&)> Rewritten(
    std::function<void(gl::ProgramKey&, gl::ProgramBinary&)> change) {
  return [change](const fs::path& file) {
    const std::string bytes = ReadAll(file);
    // The binary is handed out only under matching keys, so the file's own keys are read first and
    // then used to ask for it.
    const gl::ProgramKey key = gl::DecodeProgramFile(bytes, {}).key;
    gl::ProgramFileRead read = gl::DecodeProgramFile(bytes, key);
    gl::ProgramKey changedKey = read.key;
    change(changedKey, read.binary);
    // Encoding again makes the file whole, so the cache gets past the damage check to the fault
    // the case is about.
    WriteAll(file, gl::EncodeProgramFile(changedKey, read.binary));
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramCacheSpoiledTest,
    ::testing::Values(
        SpoiledFile{"a bit flipped in the binary",
                    [](const fs::path& file) {
                      std::string bytes = ReadAll(file);
                      // The size stays the same, so this cannot pass for a file cut short.
                      bytes[bytes.size() - 100] ^= 0x20;
                      WriteAll(file, bytes);
                    },
                    engine::LogLevel::Warning, "a damaged program binary"},
        SpoiledFile{"cut short",
                    [](const fs::path& file) {
                      const std::string bytes = ReadAll(file);
                      WriteAll(file, bytes.substr(0, bytes.size() / 2));
                    },
                    engine::LogLevel::Warning, "a damaged program binary (cut short)"},
        SpoiledFile{"made by another driver version",
                    Rewritten([](gl::ProgramKey& key, gl::ProgramBinary&) {
                      key.driver += " (an older build)";
                    }),
                    engine::LogLevel::Info, "kept for another driver"},
        SpoiledFile{"whole, and garbage to the driver",
                    Rewritten([](gl::ProgramKey&, gl::ProgramBinary& binary) {
                      // Changes bytes 0, 7, 14 and so on, but leaves the format and both keys
                      // alone, so that the driver itself is asked and has to refuse.
                      for (size_t i = 0; i < binary.bytes.size(); i += 7) {
                        binary.bytes[i] = static_cast<char>(binary.bytes[i] ^ 0x5a);
                      }
                    }),
                    engine::LogLevel::Warning, "the driver refused the kept program binary"},
        SpoiledFile{
            "in a format the driver does not offer",
            Rewritten([](gl::ProgramKey&, gl::ProgramBinary& binary) { binary.format ^= 0x7fff; }),
            engine::LogLevel::Info, "a format the driver no longer offers"}),
    [](const ::testing::TestParamInfo<SpoiledFile>& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// Shading texts edited since the file was written: the old binary would draw the old picture.
TEST_F(ProgramCacheTest, ABinaryOfOtherShadersIsNotUsed) {
  SKIP_WITHOUT_BINARY_FORMATS();
  {
    const gl::ProgramCache cache(folder);
    // Not made through MakeAndDraw, whose colour check this fixed red would fail. The name is the
    // same, so both shader texts share one file.
    const gl::GlProgram old(kName, kVertex, R"(
uniform vec4 uColor;
layout(location = 0) out vec4 outColor;
void main() { outColor = vec4(1.0, 0.0, 0.0, 1.0); }
)");
  }
  const engine::LogCapture log;
  const gl::ProgramCache cache(folder);
  MakeAndDraw();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "kept for other shaders"));
}

// Where the driver offers no binary format (Mesa with its shader cache switched off), nothing is
// asked of it, nothing is written and every program is compiled.
TEST_F(ProgramCacheTest, ADriverWithoutBinaryFormatsCompilesAndWritesNothing) {
  const char* before = std::getenv("MESA_SHADER_CACHE_DISABLE");
  // Copied before setenv, which may invalidate the text getenv pointed to. Afterwards the pointer
  // is only compared with null, to tell an unset variable from an empty one.
  const std::string kept = before != nullptr ? before : "";
  setenv("MESA_SHADER_CACHE_DISABLE", "1", 1);
  Open();
  // Put back as soon as the context exists and before the possible skip, so that later tests in
  // this process find the environment unchanged.
  if (before != nullptr) {
    setenv("MESA_SHADER_CACHE_DISABLE", kept.c_str(), 1);
  } else {
    unsetenv("MESA_SHADER_CACHE_DISABLE");
  }
  if (gl::ProgramCache::DriverKey()) {
    GTEST_SKIP() << "this driver offers program binaries even so";
  }
  const engine::LogCapture log;
  {
    const gl::ProgramCache cache(folder);
    MakeAndDraw();
    // Made a second time because this one would find a file, had the first written any.
    MakeAndDraw();
  }
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A data folder where nothing can be kept costs one line in the log, not one a program.
TEST_F(ProgramCacheTest, AFolderThatCannotBeMadeIsSaidOnce) {
  SKIP_WITHOUT_BINARY_FORMATS();
  // A directory cannot be made where a plain file has the name, whoever runs the test; taking away
  // write permission would not stop root.
  WriteAll(folder, "a file where the folder would go");
  const engine::LogCapture log;
  const gl::ProgramCache cache(folder);
  MakeAndDraw();
  MakeAndDraw();
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  // rfind from position 0 can match only at the start, so the message must begin with the path of
  // the program's file, not the folder's.
  EXPECT_EQ(log.Entries()[0].message.rfind(file.string() + ": ", 0), 0u)
      << log.Entries()[0].message;
}

}  // namespace
