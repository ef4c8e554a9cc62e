#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Every file the game writes goes through these two, so none is written through a link at its
// name, none blocks on a FIFO or a device, and every write (the close included) is checked.
// Each returns why the file could not be written ("not a regular file (a FIFO)", "a link, which
// is never written through", "cannot write: No space left on device"), or "" when it was.

// Adds text at the end of a regular file, making the file when it is missing.
[[nodiscard]] std::string AppendFileText(const std::filesystem::path& file, std::string_view text);

// Replaces the whole file: written beside it under the name file.tmp, synced and renamed over it,
// so a failed or cut write leaves the file as it was and no part of the new one. What lies at
// the name must be a regular file or nothing; anything else is left alone and refused.
[[nodiscard]] std::string WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
