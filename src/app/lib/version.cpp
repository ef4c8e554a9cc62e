/*
 * Returns the BELTSCAN_VERSION macro, which must be defined at compile time.
 */
#include "app/lib/version.hpp"

namespace app {

std::string_view Version() {
  return BELTSCAN_VERSION;
}

}  // namespace app
