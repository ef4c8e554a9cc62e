#pragma once

#include <stdexcept>
#include <string>

namespace content {

// A data file that cannot be used. The message names the file, the place in it and what was
// expected, ready to show as it is.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace content
