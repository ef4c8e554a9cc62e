#pragma once

#include <string>

namespace Game::detail {

// The class name of a type without namespaces or template arguments, e.g. "UpdateManager".
std::string ShortTypeName(const char* mangledName);

}  // namespace Game::detail
