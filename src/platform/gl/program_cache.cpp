/*
 * Keeps linked programs on disk between starts and hands them back as ready program objects. Load
 * returns 0 for every reason not to use a file, which tells the caller to compile; the caller then
 * calls PrepareToKeep before linking and Keep after it. DriverKey gates all three, so on a context
 * without program binaries they do nothing. The installed cache is one global pointer, and each
 * cache remembers the one it replaced.
 */
#include "platform/gl/program_cache.hpp"

#include "platform/gl/gl_api.hpp"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/file_text.hpp"
#include "engine/file_write.hpp"
#include "engine/log.hpp"
#include "platform/gl/program_binary_file.hpp"

namespace gl {
namespace {

ProgramCache* g_installed = nullptr;

// glGetString gives null on an error, which a std::string cannot be built from; that becomes an
// empty text.
std::string Text(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

// Asks for the count first, because the second query writes that many values into the array.
bool FormatOffered(uint32_t format) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
  std::vector<GLint> formats(static_cast<size_t>(std::max(count, 0)));
  if (!formats.empty()) {
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
  }
  return std::find(formats.begin(), formats.end(), static_cast<GLint>(format)) != formats.end();
}

std::string LinkLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  // The length includes the closing zero; at least one byte keeps the text terminated when the
  // driver reports no log.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  std::string text(log.data());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

}  // namespace

// Caches nest: the newest is the installed one, and its end brings back the one before, so they
// should end in reverse order of their making.
ProgramCache::ProgramCache(std::filesystem::path folder)
    : _folder(std::move(folder)), _previous(g_installed) {
  g_installed = this;
}

ProgramCache::~ProgramCache() {
  if (g_installed == this) {
    g_installed = _previous;
  }
}

ProgramCache* ProgramCache::Installed() {
  return g_installed;
}

// Names that differ only in case or punctuation share a file: "Lit Scene" and "lit-scene" both
// give lit-scene.bin.
std::filesystem::path ProgramCache::FileFor(std::string_view name) const {
  // "lit scene" keeps lit-scene.bin: a plain file name, whatever the program is called.
  std::string file;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    file += plain ? c : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : '-');
  }
  return _folder / (file + ".bin");
}

// epoxy gives a version as ten times the major number plus the minor, so 4.1 is 41. The formats
// are asked for only once the version or extension is known to have them.
std::optional<std::string> ProgramCache::DriverKey() {
  // Desktop OpenGL has the calls from 4.1 or with the extension; OpenGL ES from 3.0.
  const bool calls = IsDesktopGl() ? epoxy_gl_version() >= 41 ||
                                         epoxy_has_gl_extension("GL_ARB_get_program_binary")
                                   : epoxy_gl_version() >= 30;
  if (!calls) {
    return std::nullopt;
  }
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats <= 0) {
    return std::nullopt;
  }
  // The version text is part of the key, so a driver update that changes it makes the kept files
  // stale.
  return Text(GL_VENDOR) + "\n" + Text(GL_RENDERER) + "\n" + Text(GL_VERSION) + "\n" +
         Text(GL_SHADING_LANGUAGE_VERSION);
}

// The checks run from cheap to costly, and the driver sees the binary only after all the others
// pass. The caller owns the program returned.
unsigned ProgramCache::Load(std::string_view name, const std::string& shaders) {
  const std::optional<std::string> driver = DriverKey();
  if (!driver) {
    return 0;
  }
  const std::filesystem::path file = FileFor(name);
  const engine::FileText read = engine::ReadFileText(file);
  // No file is the normal state of a first start, so nothing is logged.
  if (read.missing) {
    return 0;
  }
  const std::string where = file.string() + ": ";
  if (!read.ok) {
    SayOnce(where + read.error + "; compiling the program's shaders");
    return 0;
  }
  const ProgramFileRead kept = DecodeProgramFile(read.text, ProgramKey{*driver, shaders});
  switch (kept.verdict) {
    case ProgramFileVerdict::Damaged:
      engine::Log::Warning(where + "a damaged program binary (" + kept.problem +
                           "); compiling the program's shaders");
      return 0;
    case ProgramFileVerdict::OtherDriver:
      engine::Log::Info(where + "kept for another driver; compiling the program's shaders");
      return 0;
    case ProgramFileVerdict::OtherShaders:
      engine::Log::Info(where + "kept for other shaders; compiling them");
      return 0;
    case ProgramFileVerdict::Usable:
      break;
  }
  // A matching key does not prove the format is still accepted, and glProgramBinary raises an
  // OpenGL error for one that is not offered.
  if (!FormatOffered(kept.binary.format)) {
    engine::Log::Info(where +
                      "kept in a format the driver no longer offers; compiling the "
                      "program's shaders");
    return 0;
  }
  const GLuint program = glCreateProgram();
  glProgramBinary(program, kept.binary.format, kept.binary.bytes.data(),
                  static_cast<GLsizei>(kept.binary.bytes.size()));
  GLint linked = 0;
  // Loading a binary takes the place of linking, so the link status tells whether the driver
  // accepted it.
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == 0) {
    // The log belongs to the program object and has to be read before the object is deleted.
    const std::string log = LinkLog(program);
    glDeleteProgram(program);
    engine::Log::Warning(where + "the driver refused the kept program binary" +
                         (log.empty() ? "" : " (" + log + ")") +
                         "; compiling the program's shaders");
    return 0;
  }
  return program;
}

void ProgramCache::PrepareToKeep(unsigned program) const {
  // Without the needed version or extension the call may not exist, so the hint is given only
  // where a key can be made.
  if (DriverKey()) {
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  }
}

void ProgramCache::Keep(std::string_view name, const std::string& shaders, unsigned program) {
  const std::optional<std::string> driver = DriverKey();
  if (!driver) {
    return;
  }
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  // The length is 0 for a program that failed to link; there is nothing to keep then.
  if (length <= 0) {
    return;
  }
  ProgramBinary binary;
  binary.bytes.resize(static_cast<size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(program, length, &written, &format, binary.bytes.data());
  if (written <= 0) {
    return;
  }
  // The driver may write fewer bytes than it announced; the unused tail is cut so that it is not
  // stored as part of the binary.
  binary.bytes.resize(static_cast<size_t>(written));
  binary.format = format;
  const std::filesystem::path file = FileFor(name);
  std::error_code made;
  // A folder that already exists is no error here, so this can run before each write.
  std::filesystem::create_directories(_folder, made);
  const std::string problem =
      made ? "cannot make the folder: " + made.message()
           : engine::WriteFileWhole(file, EncodeProgramFile(ProgramKey{*driver, shaders}, binary));
  if (!problem.empty()) {
    SayOnce(file.string() + ": cannot keep the compiled program (" + problem +
            "); the next start compiles it again");
  }
}

// Load and Keep share the one flag: after the first unreadable or unwritable file, later ones stay
// silent for this cache's lifetime. Damaged and refused binaries are logged directly and do not
// use it up.
void ProgramCache::SayOnce(const std::string& problem) {
  if (!_folderProblemSaid) {
    _folderProblemSaid = true;
    engine::Log::Warning(problem);
  }
}

}  // namespace gl
