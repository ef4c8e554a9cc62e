#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.hpp"
#include "tween/ease.hpp"
#include "tween/path_curve.hpp"
#include "tween/sequence.hpp"
#include "tween/tween.hpp"
#include "tween/tween_record.hpp"

namespace tween {

struct PathOptions {
  PathType type = PathType::CatmullRom;
  int resolution = 10;      // samples per segment for measuring the path
  bool lookAtPath = false;  // turn the target to face along the path while it moves
  float lookAhead = 0.01f;  // how far ahead it looks, as a fraction of the path's length
};

// The tweening layer of one engine. Tweens step once per frame in the engine's tween phase,
// each by scaled or unscaled frame time; one created during a frame starts counting at the
// next frame's step. Completion callbacks and sequence callbacks run inside that step.
// Stepping allocates nothing: records are pooled and reused.
class Tweens {
 public:
  // The manager of this engine, made and hooked into its frame on first use; it lives as long
  // as the engine.
  static Tweens& Of(engine::Engine& engine);
  // The manager of the current engine.
  static Tweens& Current();

  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Tweens of a transform, from its value when the tween starts (after its delay) to the end
  // value. The transform is their target.
  Tween Move(engine::Transform& target, const glm::vec3& end, float duration);
  Tween MoveX(engine::Transform& target, float end, float duration);
  Tween MoveY(engine::Transform& target, float end, float duration);
  Tween LocalMoveX(engine::Transform& target, float end, float duration);
  // World position along a path from where the target stands through the waypoints (world).
  Tween Path(engine::Transform& target, std::span<const glm::vec3> waypoints, float duration,
             const PathOptions& options = {});
  // World or local rotation, the short way (never more than half a turn); Euler angles in
  // degrees as the engine's transforms use them.
  Tween Rotate(engine::Transform& target, const glm::vec3& endEulerDegrees, float duration);
  Tween RotateQuaternion(engine::Transform& target, const glm::quat& end, float duration);
  Tween LocalRotateQuaternion(engine::Transform& target, const glm::quat& end, float duration);
  // Local scale: uniform, or per axis.
  Tween Scale(engine::Transform& target, float end, float duration);
  Tween Scale(engine::Transform& target, const glm::vec3& end, float duration);

  // Plain values through a getter (read once, when the tween starts) and a setter (each step).
  // They have no target unless SetTarget gives one; give the object the functions touch, so
  // that the tween stops when it is destroyed and kill by target finds it.
  Tween Float(std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration);
  Tween Vec2(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
             const glm::vec2& end, float duration);
  Tween Vec3(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
             const glm::vec3& end, float duration);
  // Four components, e.g. an RGBA colour.
  Tween Vec4(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
             const glm::vec4& end, float duration);

  Sequence NewSequence();

  // Kill every running tween with this id, or with this target (a transform, or another
  // engine object given with SetTarget); a sequence goes whole when anything in it matches.
  // Without complete no completion callback runs. They return how many were killed.
  int KillById(std::string_view id, bool complete = false);
  int KillById(int64_t id, bool complete = false);
  int KillTarget(const engine::Transform& target, bool complete = false);
  int KillTarget(const engine::Object& target, bool complete = false);

  bool IsTweening(const engine::Transform& target) const;
  bool IsTweening(const engine::Object& target) const;
  // Running tweens and sequences (not counting what sits inside sequences).
  int ActiveCount() const;

  // Whether tweens created from now on run on unscaled time.
  void SetDefaultUnscaled(bool unscaled) { _defaultUnscaled = unscaled; }
  bool DefaultUnscaled() const { return _defaultUnscaled; }

 private:
  friend class engine::Engine;
  friend class HandleBase;
  friend class Sequence;

  struct Entry {
    uint32_t index;
    uint32_t generation;
  };

  // Work that may run callbacks happens inside a pass. Slots retired during a pass are freed
  // when the outermost pass ends, so a callback never sees the record it runs from reused.
  class Pass {
   public:
    explicit Pass(Tweens& tweens) : _tweens(tweens) { ++_tweens._passDepth; }
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    Tweens& _tweens;
  };

  explicit Tweens(engine::Engine& engine);
  static Tweens* FromId(uint32_t id);

  void Step();

  uint32_t Allocate(detail::Kind kind, bool topLevel);
  // A new record at the end, with room for its lists; returns its index.
  uint32_t AddRecord();
  detail::Record& Make(detail::Kind kind, engine::Transform& target, float duration);
  detail::Record& MakeValue(detail::Kind kind, float duration);
  Tween HandleOf(const detail::Record& record) const;
  // A position tween of the axes set in the mask (bit 0 x, 1 y, 2 z).
  Tween MoveAxes(detail::Kind kind, engine::Transform& target, const glm::vec3& end, uint8_t axes,
                 float duration);
  detail::Record* Resolve(uint32_t index, uint32_t generation);
  bool IsLive(const Entry& entry) const;
  uint32_t RootOf(uint32_t index) const;

  bool Goto(uint32_t index, double time, bool toEnd);
  bool Apply(uint32_t index, double progress, bool finished);
  bool ApplySequence(uint32_t index, double eased, bool finished);
  void ApplyPath(detail::Record& record, float eased);
  void Begin(detail::Record& record);
  void Rewind(detail::Record& record);
  void Invoke(const std::function<void()>& callback);

  void Kill(uint32_t index, bool complete);
  void Retire(uint32_t index);
  void Free(uint32_t index);
  template <class Match>
  int KillMatching(const Match& match, bool complete);
  template <class Match>
  bool Contains(uint32_t index, const Match& match) const;
  bool TargetMatches(uint32_t index, const detail::Target& target) const;

  // Sequence building, for Sequence.
  enum class Place { End, LastStart, At };
  detail::Record* OpenSequence(const HandleBase& sequence);
  void SequenceAdd(const HandleBase& sequence, const HandleBase& child, Place place, double at);
  void SequenceCallback(const HandleBase& sequence, std::function<void()> callback, Place place,
                        double at);
  void SequenceInterval(const HandleBase& sequence, double seconds);
  void PlaceChild(detail::Record& sequence, uint32_t sequenceIndex, uint32_t child, double start,
                  double span);

  engine::Engine& _engine;
  uint32_t _id;
  std::deque<detail::Record> _records;  // stable addresses while callbacks add records
  std::vector<uint32_t> _free;
  std::vector<Entry> _active;  // top-level tweens, in creation order
  std::vector<uint32_t> _retired;
  int _passDepth = 0;
  bool _defaultUnscaled = false;
};

}  // namespace tween
