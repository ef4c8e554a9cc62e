#pragma once

#include <filesystem>

namespace content {

// The English table is what every other language falls back to: it must exist and be whole.
// Throws ContentError naming the file and the line otherwise. (A broken table of another
// language is reported when it is chosen, and English is used instead.)
void CheckDefaultLocalization(const std::filesystem::path& resourcesFolder);

}  // namespace content
