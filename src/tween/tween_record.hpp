#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "tween/ease.hpp"
#include "tween/path_curve.hpp"

// Storage of one tween inside the manager. Not for callers: they hold handles (tween.hpp).
namespace tween::detail {

inline constexpr uint32_t kNone = UINT32_MAX;

enum class Kind : uint8_t {
  Position,
  LocalPosition,
  Scale,
  Rotation,
  LocalRotation,
  Path,
  Float,
  Vector,    // 2, 3 or 4 components through one getter and setter
  Callback,  // a call at one moment of a sequence
  Sequence,
};

// What a tween acts on: identity for kill by target, and the engine object whose death stops it
// (the game object for a transform).
struct Target {
  const void* key = nullptr;
  engine::Handle owner;

  bool IsSet() const { return key != nullptr; }
  bool Alive() const { return engine::Object::Resolve(owner) != nullptr; }
  bool operator==(const Target&) const = default;
};

struct Id {
  enum class Type : uint8_t { None, Number, Text };
  Type type = Type::None;
  int64_t number = 0;
  std::string text;

  bool Matches(std::string_view value) const { return type == Type::Text && text == value; }
  bool Matches(int64_t value) const { return type == Type::Number && number == value; }
};

struct Child {
  uint32_t index;
  double start;  // seconds from the start of the sequence, the child's delay included
};

struct Record {
  uint32_t self = 0;        // own slot
  uint32_t generation = 1;  // a handle is valid while its generation matches
  bool inUse = false;
  Kind kind = Kind::Callback;
  bool unscaled = false;
  bool started = false;  // start values captured
  bool done = false;     // reached its end in the current round
  uint8_t axes = 0;      // position tweens: bit 0 x, 1 y, 2 z
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: forever
  int64_t loop = 0;
  int64_t birthFrame = 0;
  uint32_t parent = kNone;
  double elapsed = 0.0;  // top level: time stepped so far, delay included
  double delay = 0.0;
  double duration = 0.0;  // one round
  Target target;
  Id id;
  std::function<void()> onComplete;

  engine::Transform* transform = nullptr;
  engine::Handle transformOwner;  // checked besides the target, which SetTarget may change

  // False once anything the tween touches has been destroyed.
  bool CanRun() const {
    return (!target.IsSet() || target.Alive()) &&
           (transform == nullptr || engine::Object::Resolve(transformOwner) != nullptr);
  }
  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<glm::vec4()> getVector;
  std::function<void(const glm::vec4&)> setVector;

  PathCurve path;
  bool lookAtPath = false;
  float lookAhead = 0.0f;

  std::vector<Child> children;  // sorted by start, stable
  double lastTweenStart = 0.0;  // where Join places the next tween

  // Back to a fresh record for reuse: every field but the slot and its generation, keeping the
  // storage of the text id, the path and the children, so reuse allocates nothing. A field
  // added above is reset here.
  void Reset() {
    inUse = false;
    kind = Kind::Callback;
    unscaled = false;
    started = false;
    done = false;
    axes = 0;
    ease = Ease::OutQuad;
    loops = 1;
    loop = 0;
    birthFrame = 0;
    parent = kNone;
    elapsed = 0.0;
    delay = 0.0;
    duration = 0.0;
    target = {};
    id.type = Id::Type::None;
    id.number = 0;
    id.text.clear();
    onComplete = nullptr;
    transform = nullptr;
    transformOwner = {};
    from = glm::vec4(0.0f);
    to = glm::vec4(0.0f);
    fromRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    toRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    getFloat = nullptr;
    setFloat = nullptr;
    getVector = nullptr;
    setVector = nullptr;
    path.Clear();
    lookAtPath = false;
    lookAhead = 0.0f;
    children.clear();
    lastTweenStart = 0.0;
  }
};

}  // namespace tween::detail
