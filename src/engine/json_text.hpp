#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored-settings file format: one JSON object whose values are 32-bit integers or texts.
// On failure returns nothing and sets error to "line L, column C: what was expected".
std::optional<std::map<std::string, std::variant<int32_t, std::string>>> ParseFlatJsonObject(
    std::string_view text, std::string& error);
std::string WriteFlatJsonObject(const std::map<std::string, std::variant<int32_t, std::string>>&);
// A JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace engine
