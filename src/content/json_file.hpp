#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace content {

// One parsed JSON data file with typed field access. Every problem names the file, the field path
// ("Levels[2].Speed.Min") and the line it stands on. Problems after which the rest of the file
// can still be read (a key twice, an unknown key, a number out of its range) are noted and go on;
// the next failure that cannot go on, or Finish, throws one ContentError holding every problem
// noted so far, one a line. A reader calls Finish when it is done with the file.
class JsonFile {
 public:
  // Throws for a file that cannot be read (missing, no permission, not a regular file, larger
  // than the size limit) and for a syntax error (with line and column). A key that stands twice
  // in one object is noted with its line.
  explicit JsonFile(std::filesystem::path file);
  ~JsonFile();
  JsonFile(const JsonFile&) = delete;
  JsonFile& operator=(const JsonFile&) = delete;

  const nlohmann::json& Root() const { return *_root; }
  const std::string& Name() const { return _name; }

  const nlohmann::json& Field(const nlohmann::json& object, const std::string& path,
                              const char* key) const;
  bool HasField(const nlohmann::json& object, const char* key) const {
    return object.is_object() && object.contains(key);
  }
  float Float(const nlohmann::json& value, const std::string& path) const;
  int32_t Int(const nlohmann::json& value, const std::string& path) const;
  bool Bool(const nlohmann::json& value, const std::string& path) const;
  std::string String(const nlohmann::json& value, const std::string& path) const;
  const nlohmann::json& Array(const nlohmann::json& value, const std::string& path) const;
  // An array of at most atMost entries: what one file can make the game hold stays bounded.
  const nlohmann::json& Array(const nlohmann::json& value, const std::string& path,
                              size_t atMost) const;
  const nlohmann::json& Object(const nlohmann::json& value, const std::string& path) const;
  glm::vec2 Vec2(const nlohmann::json& value, const std::string& path) const;
  glm::vec3 Vec3(const nlohmann::json& value, const std::string& path) const;
  glm::vec4 Vec4(const nlohmann::json& value, const std::string& path) const;
  // Four numbers from 0 to 1.
  glm::vec4 Color(const nlohmann::json& value, const std::string& path) const;
  // An optional field of object (at path): its value, or fallback when the key is absent.
  float FloatOr(const nlohmann::json& object, const std::string& path, const char* key,
                float fallback) const;
  glm::vec3 Vec3Or(const nlohmann::json& object, const std::string& path, const char* key,
                   const glm::vec3& fallback) const;
  std::string StringOr(const nlohmann::json& object, const std::string& path,
                       const char* key) const;
  // Three numbers (opaque) or four, each from 0 to 1.
  glm::vec4 ColorOr(const nlohmann::json& object, const std::string& path, const char* key,
                    const glm::vec4& fallback) const;
  // Notes a problem unless lo <= value <= hi.
  void Within(float value, const std::string& path, float lo, float hi) const;
  // Each component of an angle triple or pair, in degrees: a few turns at most, so that random
  // turns between two of them stay finite.
  template <int N>
  void Degrees(const glm::vec<N, float>& angles, const std::string& path) const {
    for (int i = 0; i < N; ++i) {
      Within(angles[i], Index(path, static_cast<size_t>(i)), -kMaxDegrees, kMaxDegrees);
    }
  }
  static constexpr float kMaxDegrees = 3600.0f;

  // Notes each key of object that is not among known, naming the nearest known key: a misspelt
  // key would otherwise be ignored without a word.
  void OnlyKnown(const nlohmann::json& object, const std::string& path,
                 std::initializer_list<std::string_view> known) const;

  // Throws with every noted problem and this one.
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const;
  // Keeps the problem and goes on reading.
  void Note(const std::string& path, const std::string& what) const;
  // Throws when a problem was noted.
  void Finish() const;

  static std::string Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
  }
  static std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

 private:
  template <int N>
  glm::vec<N, float> Vector(const nlohmann::json& value, const std::string& path) const;

  void Parse();
  std::string Problem(const std::string& path, const std::string& what) const;
  [[noreturn]] void Throw() const;

  std::string _name;
  std::string _text;
  // Shared with every other file of the process that held the same name and text (a balancing
  // report reads the same assets for each of its runs); nothing changes it once parsed.
  std::shared_ptr<const nlohmann::json> _root;
  mutable std::vector<std::string> _problems;
  mutable bool _reported = false;
};

}  // namespace content
