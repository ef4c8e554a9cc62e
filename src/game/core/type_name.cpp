/*
 * Turns a mangled type name into the bare class name, or works on the mangled text itself when
 * demangling fails.
 */
#include "game/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Game::detail {

std::string ShortTypeName(const char* mangledName) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangledName;
  // Drop template arguments, then namespaces.
  if (const auto angle = name.find('<'); angle != std::string::npos) {
    // Cut first, so a "::" inside the arguments is not taken for the last separator: "a::B<c::D>"
    // becomes "a::B", then "B".
    name.erase(angle);
  }
  if (const auto colon = name.rfind("::"); colon != std::string::npos) {
    name.erase(0, colon + 2);
  }
  return name;
}

}  // namespace Game::detail
