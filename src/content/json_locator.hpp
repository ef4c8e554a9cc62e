#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace content {

// Parsed JSON keeps no positions, so messages find theirs again in the text, on failure only.
// Paths are written as JsonFile writes them: "Levels[2].Speed.Min"; "" is the whole document.
struct JsonPlace {
  bool found = false;
  int line = 1;
  int column = 1;
};

// Where the value at path begins. For a path that is absent (a missing field) the place of its
// nearest present ancestor. Walks the text once, without recursion.
JsonPlace LocateJsonPath(std::string_view text, const std::string& path);
// Where the occurrence-th value at path begins (from 1): a key that stands twice in one object
// has two.
JsonPlace LocateJsonPath(std::string_view text, const std::string& path, int occurrence);

// The first number that is too large for a double ("1e400"), with its path and place.
JsonPlace FindOverflowingNumber(std::string_view text, std::string& path);

}  // namespace content
