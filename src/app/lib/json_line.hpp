#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Builds one JSON object on a single line, members in the order they are added. Floats are
// written in their shortest form that reads back exactly, so a seeded run prints the same bytes.
class JsonLine {
 public:
  JsonLine& Add(std::string_view key, int64_t value);
  JsonLine& Add(std::string_view key, int32_t value) { return Add(key, int64_t{value}); }
  JsonLine& Add(std::string_view key, float value);
  JsonLine& Add(std::string_view key, bool value);
  JsonLine& Add(std::string_view key, std::string_view value);
  JsonLine& Add(std::string_view key, const char* value) {
    return Add(key, std::string_view(value));
  }
  JsonLine& Add(std::string_view key, const std::vector<int32_t>& values);
  JsonLine& AddRaw(std::string_view key, std::string_view json);
  std::string Text() const { return _text + "}"; }

  static std::string Float(float value);

 private:
  void Key(std::string_view key);
  std::string _text = "{";
};

}  // namespace app
