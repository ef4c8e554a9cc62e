/*
 * Appends members to a text that begins as an open brace; Text adds the closing brace to a copy,
 * so members can still be added after it was read.
 */
#include "app/lib/json_line.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json_text.hpp"
#include "engine/number_text.hpp"

namespace app {

std::string JsonLine::Float(float value) {
  // JSON has no spelling for NaN or infinity, so null keeps the line parseable.
  if (!std::isfinite(value)) {
    return "null";
  }
  // The JSON library would write a float by way of a double ("2.0", "0.10000000149011612"):
  // the engine's shortest text keeps the streams' bytes.
  return engine::FloatText(value);
}

void JsonLine::Key(std::string_view key) {
  // A size of 1 means only the opening brace is there, so the first member gets no comma.
  if (_text.size() > 1) {
    _text += ',';
  }
  _text += engine::JsonQuote(key);
  _text += ':';
}

JsonLine& JsonLine::Add(std::string_view key, int64_t value) {
  Key(key);
  _text += nlohmann::json(value).dump();
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, float value) {
  Key(key);
  _text += Float(value);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, bool value) {
  Key(key);
  _text += nlohmann::json(value).dump();
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view value) {
  Key(key);
  _text += engine::JsonQuote(value);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, const std::vector<int32_t>& values) {
  Key(key);
  _text += nlohmann::json(values).dump();
  return *this;
}

// The text goes in unescaped, so it must be one complete JSON value without a line break.
JsonLine& JsonLine::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  _text += json;
  return *this;
}

}  // namespace app
