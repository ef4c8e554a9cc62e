#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gl {

// Linked programs kept as the driver's own binaries, one file a program in a folder, so that a
// later start links each from its binary instead of compiling and linking its shaders. Used
// only where the context offers a binary format (GL_NUM_PROGRAM_BINARY_FORMATS above 0, on
// OpenGL 4.1, GL_ARB_get_program_binary or OpenGL ES 3.0); the browser build has none of this:
// WebGL has no program binaries.
//
// A binary is used only for the driver and the shading texts it was made from. A damaged or
// stale file, or one the driver refuses, is said in the log; the program is then compiled and
// its file written anew (whole, under a temporary name renamed over the old one).
//
// While a cache lives, every gl::GlProgram made uses it, as programs are made for the current
// context wherever the renderer needs them.
class ProgramCache {
 public:
  // folder is made when the first binary is written.
  explicit ProgramCache(std::filesystem::path folder);
  ~ProgramCache();
  ProgramCache(const ProgramCache&) = delete;
  ProgramCache& operator=(const ProgramCache&) = delete;

  // The cache programs are made with now; null when none lives.
  static ProgramCache* Installed();

  // The file that keeps the program of that name.
  std::filesystem::path FileFor(std::string_view name) const;

  // The rest needs a current context.
  // A program linked from the kept binary of name for these shading texts; 0 when none is kept,
  // the file is of no use, or the driver refuses it.
  unsigned Load(std::string_view name, const std::string& shaders);
  // Asks the driver to let the binary be read back; before the program is linked.
  void PrepareToKeep(unsigned program) const;
  // Writes the linked program's binary. A failure costs nothing but the next start's compiling.
  void Keep(std::string_view name, const std::string& shaders, unsigned program);

  // The context's vendor, renderer, version and shading language version; nothing when it
  // offers no binary format.
  static std::optional<std::string> DriverKey();

 private:
  // A folder that cannot be read or written is said once, not once a program.
  void SayOnce(const std::string& problem);

  std::filesystem::path _folder;
  ProgramCache* _previous;
  bool _folderProblemSaid = false;
};

}  // namespace gl
