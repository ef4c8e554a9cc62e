#include "content/json_file.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

#include "content/content_error.hpp"
#include "content/json_locator.hpp"
#include "engine/file_text.hpp"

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

// Edits (insert, delete, replace) between two keys, ignoring case.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

JsonFile::JsonFile(std::filesystem::path file) : _name(file.string()) {
  engine::FileText read = engine::ReadFileText(file);
  if (!read.ok) {
    throw ContentError(_name + ": " + read.error);
  }
  _text = std::move(read.text);
  Parse();
}

namespace {

// Parsed files by name and text, for the process: threads read the same trees.
struct ParsedFiles {
  struct Entry {
    std::string name;
    std::string text;
    std::shared_ptr<const nlohmann::json> root;
  };
  std::mutex mutex;
  std::vector<Entry> entries;
};

ParsedFiles& Parsed() {
  static ParsedFiles parsed;
  return parsed;
}

}  // namespace

void JsonFile::Parse() {
  ParsedFiles& parsed = Parsed();
  {
    const std::lock_guard<std::mutex> lock(parsed.mutex);
    for (const ParsedFiles::Entry& entry : parsed.entries) {
      if (entry.name == _name && entry.text == _text) {
        _root = entry.root;
        return;
      }
    }
  }
  try {
    _root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(_text));
    const std::lock_guard<std::mutex> lock(parsed.mutex);
    // One entry a name: a file written anew replaces what was read from it before.
    std::erase_if(parsed.entries,
                  [&](const ParsedFiles::Entry& entry) { return entry.name == _name; });
    parsed.entries.push_back(ParsedFiles::Entry{_name, _text, _root});
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // Keep the parser's own description, without its prefix and position.
    if (const auto colon = what.find(": "); colon != std::string::npos) {
      what = what.substr(colon + 2);
    }
    throw ContentError(_name + ": " + LineAndColumn(_text, e.byte) + ": " + what);
  } catch (const nlohmann::json::exception&) {
    // The parser reports a number too large for a double without a place: find it.
    std::string path;
    const JsonPlace place = FindOverflowingNumber(_text, path);
    if (place.found) {
      throw ContentError(_name + ": line " + std::to_string(place.line) + ", column " +
                         std::to_string(place.column) + ": " + (path.empty() ? "top level" : path) +
                         ": a number too large for any field");
    }
    throw ContentError(_name + ": cannot be parsed as JSON");
  }
  _text.shrink_to_fit();
}

void JsonFile::Fail(const std::string& path, const std::string& what) const {
  const JsonPlace place = LocateJsonPath(_text, path);
  const std::string line = place.found ? " (line " + std::to_string(place.line) + ")" : "";
  throw ContentError(_name + ": " + (path.empty() ? "top level" : path) + ": " + what + line);
}

void JsonFile::OnlyKnown(const nlohmann::json& object, const std::string& path,
                         std::initializer_list<std::string_view> known) const {
  if (!object.is_object()) {
    return;
  }
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) {
      continue;
    }
    std::string_view nearest;
    size_t best = std::numeric_limits<size_t>::max();
    for (std::string_view k : known) {
      const size_t d = Distance(key, k);
      if (d < best) {
        best = d;
        nearest = k;
      }
    }
    // A key far from every known one is no misspelling of any of them.
    const bool close = best <= std::max<size_t>(2, nearest.size() / 3);
    Fail(Join(path, key.c_str()),
         close ? "unknown field; did you mean \"" + std::string(nearest) + "\"?" : "unknown field");
  }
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
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    Fail(path, "expected a whole number that fits 32 bits");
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

const nlohmann::json& JsonFile::Array(const nlohmann::json& value, const std::string& path,
                                      size_t atMost) const {
  const nlohmann::json& array = Array(value, path);
  if (array.size() > atMost) {
    Fail(path, "expected at most " + std::to_string(atMost) + " entries, not " +
                   std::to_string(array.size()));
  }
  return array;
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

glm::vec4 JsonFile::Color(const nlohmann::json& value, const std::string& path) const {
  const glm::vec4 color = Vec4(value, path);
  for (int i = 0; i < 4; ++i) {
    Within(color[i], Index(path, static_cast<size_t>(i)), 0.0f, 1.0f);
  }
  return color;
}

void JsonFile::Within(float value, const std::string& path, float lo, float hi) const {
  if (!(value >= lo && value <= hi)) {
    auto text = [](float v) {
      std::string t = std::to_string(v);
      t.erase(t.find_last_not_of('0') + 1);
      if (!t.empty() && t.back() == '.') {
        t.pop_back();
      }
      return t;
    };
    Fail(path, "expected a number from " + text(lo) + " to " + text(hi));
  }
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
