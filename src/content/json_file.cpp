#include "content/json_file.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "content/content_error.hpp"

namespace content {
namespace {

std::string LineAndColumn(const std::string& text, size_t byte) {
  int line = 1;
  int column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

JsonFile::JsonFile(std::filesystem::path file) : _name(file.string()) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw ContentError(_name + ": cannot be read (missing file?)");
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    _root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // Keep the parser's own description, without its prefix and position.
    if (const auto colon = what.find(": "); colon != std::string::npos) {
      what = what.substr(colon + 2);
    }
    throw ContentError(_name + ": " + LineAndColumn(text, e.byte) + ": " + what);
  }
}

void JsonFile::Fail(const std::string& path, const std::string& what) const {
  throw ContentError(_name + ": " + (path.empty() ? "top level" : path) + ": " + what);
}

const nlohmann::json& JsonFile::Field(const nlohmann::json& object, const std::string& path,
                                      const char* key) const {
  if (!object.is_object()) {
    Fail(path, "expected an object");
  }
  const auto it = object.find(key);
  if (it == object.end()) {
    Fail(Join(path, key), "missing field");
  }
  return *it;
}

float JsonFile::Float(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_number()) {
    Fail(path, "expected a number");
  }
  const double d = value.get<double>();
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
    Fail(path, "expected a finite number");
  }
  return static_cast<float>(d);
}

int32_t JsonFile::Int(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_number_integer()) {
    Fail(path, "expected a whole number");
  }
  const int64_t v = value.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    Fail(path, "expected a whole number that fits 32 bits");
  }
  return static_cast<int32_t>(v);
}

bool JsonFile::Bool(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_boolean()) {
    Fail(path, "expected true or false");
  }
  return value.get<bool>();
}

std::string JsonFile::String(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_string()) {
    Fail(path, "expected a text");
  }
  return value.get<std::string>();
}

const nlohmann::json& JsonFile::Array(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_array()) {
    Fail(path, "expected an array");
  }
  return value;
}

const nlohmann::json& JsonFile::Object(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_object()) {
    Fail(path, "expected an object");
  }
  return value;
}

template <int N>
glm::vec<N, float> JsonFile::Vector(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_array() || value.size() != N) {
    Fail(path, "expected an array of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) {
    out[i] = Float(value[static_cast<size_t>(i)], Index(path, static_cast<size_t>(i)));
  }
  return out;
}

glm::vec2 JsonFile::Vec2(const nlohmann::json& v, const std::string& p) const {
  return Vector<2>(v, p);
}
glm::vec3 JsonFile::Vec3(const nlohmann::json& v, const std::string& p) const {
  return Vector<3>(v, p);
}
glm::vec4 JsonFile::Vec4(const nlohmann::json& v, const std::string& p) const {
  return Vector<4>(v, p);
}

}  // namespace content
