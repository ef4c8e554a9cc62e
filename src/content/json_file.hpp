#pragma once

#include <filesystem>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace content {

// One parsed JSON data file with typed field access. Every failure throws a ContentError naming
// the file and the field path ("Levels[2].Speed.Min").
class JsonFile {
 public:
  // Throws for a missing file and for a syntax error (with line and column).
  explicit JsonFile(std::filesystem::path file);

  const nlohmann::json& Root() const { return _root; }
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
  const nlohmann::json& Object(const nlohmann::json& value, const std::string& path) const;
  glm::vec2 Vec2(const nlohmann::json& value, const std::string& path) const;
  glm::vec3 Vec3(const nlohmann::json& value, const std::string& path) const;
  glm::vec4 Vec4(const nlohmann::json& value, const std::string& path) const;

  [[noreturn]] void Fail(const std::string& path, const std::string& what) const;

  static std::string Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
  }
  static std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

 private:
  template <int N>
  glm::vec<N, float> Vector(const nlohmann::json& value, const std::string& path) const;

  std::string _name;
  nlohmann::json _root;
};

}  // namespace content
