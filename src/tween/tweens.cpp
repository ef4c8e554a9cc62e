#include "tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/log.hpp"

namespace tween {

using detail::Kind;
using detail::kNone;
using detail::Record;

namespace {

// Managers by id (id = position + 1). Ids are never reused, so a handle kept past its engine
// reads as dead instead of reaching into a newer manager.
std::vector<Tweens*>& Managers() {
  static std::vector<Tweens*> managers;
  return managers;
}

glm::vec4 Mix(const glm::vec4& from, const glm::vec4& to, float t) {
  return from * (1.0f - t) + to * t;
}

}  // namespace

// ---- Manager lifetime ---------------------------------------------------------------------

Tweens& Tweens::Of(engine::Engine& engine) {
  for (Tweens* tweens : Managers()) {
    if (tweens != nullptr && &tweens->_engine == &engine) {
      return *tweens;
    }
  }
  // The engine's frame step owns the manager, so it goes when the engine goes.
  std::shared_ptr<Tweens> owner(new Tweens(engine));
  engine.AddPhaseHandler(engine::FramePhase::Tweens, [owner] { owner->Step(); });
  return *owner;
}

Tweens& Tweens::Current() {
  return Of(engine::Engine::Current());
}

Tweens* Tweens::FromId(uint32_t id) {
  const auto& managers = Managers();
  return id == 0 || id > managers.size() ? nullptr : managers[id - 1];
}

Tweens::Tweens(engine::Engine& engine) : _engine(engine) {
  Managers().push_back(this);
  _id = static_cast<uint32_t>(Managers().size());
  _active.reserve(64);
}

Tweens::~Tweens() {
  Managers()[_id - 1] = nullptr;
}

Tweens::Pass::~Pass() {
  if (--_tweens._passDepth > 0) {
    return;
  }
  for (const uint32_t index : _tweens._retired) {
    _tweens.Free(index);
  }
  _tweens._retired.clear();
  std::erase_if(_tweens._active, [this](const Entry& entry) {
    return !_tweens.IsLive(entry) || _tweens._records[entry.index].parent != kNone;
  });
}

// ---- Records ------------------------------------------------------------------------------

uint32_t Tweens::Allocate(Kind kind, bool topLevel) {
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<uint32_t>(_records.size());
    _records.emplace_back();
    _records.back().self = index;
    // Retiring and freeing must not allocate while tweens step.
    _retired.reserve(_records.size());
    _free.reserve(_records.size());
  }
  Record& r = _records[index];
  r.inUse = true;
  r.kind = kind;
  r.unscaled = _defaultUnscaled;
  r.ease = kind == Kind::Sequence ? Ease::Linear : _defaultEase;
  r.birthFrame = _engine.GetTime().frameCount;
  if (topLevel) {
    _active.push_back({index, r.generation});
  }
  return index;
}

void Tweens::Free(uint32_t index) {
  Record& r = _records[index];
  r.inUse = false;
  r.started = false;
  r.done = false;
  r.axes = 0;
  r.loops = 1;
  r.loop = 0;
  r.parent = kNone;
  r.elapsed = 0.0;
  r.delay = 0.0;
  r.duration = 0.0;
  r.target = {};
  r.id.type = detail::Id::Type::None;
  r.id.text.clear();
  r.onComplete = nullptr;
  r.transform = nullptr;
  r.transformOwner = {};
  r.getFloat = nullptr;
  r.setFloat = nullptr;
  r.getVector = nullptr;
  r.setVector = nullptr;
  r.path.Clear();
  r.lookAtPath = false;
  r.children.clear();
  r.lastTweenStart = 0.0;
  _free.push_back(index);
}

// The handle reads as dead from here on; the slot is freed now, or when the pass ends.
void Tweens::Retire(uint32_t index) {
  Record& r = _records[index];
  if (++r.generation == 0) {
    r.generation = 1;
  }
  for (const detail::Child& child : r.children) {
    Retire(child.index);
  }
  if (_passDepth > 0) {
    _retired.push_back(index);
  } else {
    Free(index);
  }
}

bool Tweens::IsLive(const Entry& entry) const {
  if (entry.index >= _records.size()) {
    return false;
  }
  const Record& r = _records[entry.index];
  return r.inUse && r.generation == entry.generation;
}

Record* Tweens::Resolve(uint32_t index, uint32_t generation) {
  return IsLive({index, generation}) ? &_records[index] : nullptr;
}

uint32_t Tweens::RootOf(uint32_t index) const {
  while (_records[index].parent != kNone) {
    index = _records[index].parent;
  }
  return index;
}

Tween Tweens::HandleOf(const Record& record) const {
  return Tween(_id, record.self, record.generation);
}

// ---- Creation -----------------------------------------------------------------------------

Record& Tweens::Make(Kind kind, engine::Transform& target, float duration) {
  Record& r = _records[Allocate(kind, true)];
  r.transform = &target;
  r.transformOwner = target.GetGameObject().GetHandle();
  r.target = {&target, r.transformOwner};
  r.duration = std::max(0.0f, duration);
  return r;
}

Record& Tweens::MakeValue(Kind kind, float duration) {
  Record& r = _records[Allocate(kind, true)];
  r.duration = std::max(0.0f, duration);
  return r;
}

Tween Tweens::Move(engine::Transform& target, const glm::vec3& end, float duration) {
  Record& r = Make(Kind::Position, target, duration);
  r.axes = 0b111;
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

Tween Tweens::MoveX(engine::Transform& target, float end, float duration) {
  Record& r = Make(Kind::Position, target, duration);
  r.axes = 0b001;
  r.to.x = end;
  return HandleOf(r);
}

Tween Tweens::MoveY(engine::Transform& target, float end, float duration) {
  Record& r = Make(Kind::Position, target, duration);
  r.axes = 0b010;
  r.to.y = end;
  return HandleOf(r);
}

Tween Tweens::MoveZ(engine::Transform& target, float end, float duration) {
  Record& r = Make(Kind::Position, target, duration);
  r.axes = 0b100;
  r.to.z = end;
  return HandleOf(r);
}

Tween Tweens::LocalMove(engine::Transform& target, const glm::vec3& end, float duration) {
  Record& r = Make(Kind::LocalPosition, target, duration);
  r.axes = 0b111;
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

Tween Tweens::LocalMoveX(engine::Transform& target, float end, float duration) {
  Record& r = Make(Kind::LocalPosition, target, duration);
  r.axes = 0b001;
  r.to.x = end;
  return HandleOf(r);
}

Tween Tweens::LocalMoveY(engine::Transform& target, float end, float duration) {
  Record& r = Make(Kind::LocalPosition, target, duration);
  r.axes = 0b010;
  r.to.y = end;
  return HandleOf(r);
}

Tween Tweens::LocalMoveZ(engine::Transform& target, float end, float duration) {
  Record& r = Make(Kind::LocalPosition, target, duration);
  r.axes = 0b100;
  r.to.z = end;
  return HandleOf(r);
}

Tween Tweens::Path(engine::Transform& target, std::span<const glm::vec3> waypoints, float duration,
                   const PathOptions& options) {
  Record& r = Make(Kind::Path, target, duration);
  r.path.SetWaypoints(waypoints, options.type, options.resolution);
  r.lookAtPath = options.lookAtPath;
  r.lookAhead = options.lookAhead;
  return HandleOf(r);
}

Tween Tweens::Rotate(engine::Transform& target, const glm::vec3& endEulerDegrees, float duration) {
  return RotateQuaternion(target, engine::QuatFromEuler(endEulerDegrees), duration);
}

Tween Tweens::RotateQuaternion(engine::Transform& target, const glm::quat& end, float duration) {
  Record& r = Make(Kind::Rotation, target, duration);
  r.toRotation = glm::normalize(end);
  return HandleOf(r);
}

Tween Tweens::LocalRotate(engine::Transform& target, const glm::vec3& endEulerDegrees,
                          float duration) {
  return LocalRotateQuaternion(target, engine::QuatFromEuler(endEulerDegrees), duration);
}

Tween Tweens::LocalRotateQuaternion(engine::Transform& target, const glm::quat& end,
                                    float duration) {
  Record& r = Make(Kind::LocalRotation, target, duration);
  r.toRotation = glm::normalize(end);
  return HandleOf(r);
}

Tween Tweens::Scale(engine::Transform& target, float end, float duration) {
  return Scale(target, glm::vec3(end), duration);
}

Tween Tweens::Scale(engine::Transform& target, const glm::vec3& end, float duration) {
  Record& r = Make(Kind::Scale, target, duration);
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
  Record& r = MakeValue(Kind::Float, duration);
  r.getFloat = std::move(getter);
  r.setFloat = std::move(setter);
  r.to.x = end;
  return HandleOf(r);
}

Tween Tweens::Vec2(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                   const glm::vec2& end, float duration) {
  Record& r = MakeValue(Kind::Vector, duration);
  r.getVector = [get = std::move(getter)] { return glm::vec4(get(), 0.0f, 0.0f); };
  r.setVector = [set = std::move(setter)](const glm::vec4& v) { set(glm::vec2(v)); };
  r.to = glm::vec4(end, 0.0f, 0.0f);
  return HandleOf(r);
}

Tween Tweens::Vec3(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   const glm::vec3& end, float duration) {
  Record& r = MakeValue(Kind::Vector, duration);
  r.getVector = [get = std::move(getter)] { return glm::vec4(get(), 0.0f); };
  r.setVector = [set = std::move(setter)](const glm::vec4& v) { set(glm::vec3(v)); };
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

Tween Tweens::Vec4(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                   const glm::vec4& end, float duration) {
  Record& r = MakeValue(Kind::Vector, duration);
  r.getVector = std::move(getter);
  r.setVector = std::move(setter);
  r.to = end;
  return HandleOf(r);
}

Sequence Tweens::NewSequence() {
  const Record& r = _records[Allocate(Kind::Sequence, true)];
  return Sequence(_id, r.self, r.generation);
}

// ---- Stepping -----------------------------------------------------------------------------

void Tweens::Step() {
  const engine::TimeState& time = _engine.GetTime();
  Pass pass(*this);
  // What callbacks create during the pass lies beyond count and waits for the next frame.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = _active[i];
    if (!IsLive(entry)) {
      continue;
    }
    Record& r = _records[entry.index];
    if (r.parent != kNone || r.birthFrame >= time.frameCount) {
      continue;
    }
    r.elapsed += r.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    Goto(entry.index, r.elapsed - r.delay, false);
  }
}

// Brings a tween to `time` seconds after its own start (toEnd: to its very end) and fires what
// that passes. Returns false when the tween, or the sequence holding it, has been killed on the
// way; the caller must then stop touching it.
bool Tweens::Goto(uint32_t index, double time, bool toEnd) {
  Record& r = _records[index];
  const uint32_t generation = r.generation;
  if (r.done) {
    return true;
  }
  if (!r.CanRun()) {
    Retire(RootOf(index));
    return false;
  }
  if (!toEnd && time < 0.0) {
    return true;
  }
  if (!r.started) {
    r.started = true;
    Begin(r);
  }
  const double d = r.duration;
  bool finished = toEnd || d <= 0.0 || (r.loops >= 0 && time >= d * r.loops);
  double progress = 1.0;
  if (!finished) {
    const auto round = static_cast<int64_t>(std::floor(time / d));
    // A new round first plays out the rest of the previous one (a sequence fires its
    // remaining callbacks), then starts again from the start values.
    while (r.loop < round) {
      if (!Apply(index, 1.0, true)) {
        return false;
      }
      if (r.kind == Kind::Sequence) {
        Rewind(r);
      }
      ++r.loop;
    }
    progress = (time - static_cast<double>(round) * d) / d;
  }
  if (!Apply(index, progress, finished)) {
    return false;
  }
  if (!finished) {
    return true;
  }
  r.done = true;
  const bool topLevel = r.parent == kNone;
  if (topLevel) {
    Retire(index);
  }
  if (r.onComplete) {
    Invoke(r.onComplete);
  }
  return topLevel || r.generation == generation;
}

void Tweens::Begin(Record& r) {
  switch (r.kind) {
    case Kind::Position:
      r.from = glm::vec4(r.transform->Position(), 0.0f);
      break;
    case Kind::LocalPosition:
      r.from = glm::vec4(r.transform->LocalPosition(), 0.0f);
      break;
    case Kind::Scale:
      r.from = glm::vec4(r.transform->LocalScale(), 0.0f);
      break;
    case Kind::Rotation:
      r.fromRotation = r.transform->Rotation();
      break;
    case Kind::LocalRotation:
      r.fromRotation = r.transform->LocalRotation();
      break;
    case Kind::Path:
      r.path.Build(r.transform->Position());
      break;
    case Kind::Float:
      r.from.x = r.getFloat ? r.getFloat() : 0.0f;
      break;
    case Kind::Vector:
      r.from = r.getVector ? r.getVector() : glm::vec4(0.0f);
      break;
    case Kind::Callback:
    case Kind::Sequence:
      break;
  }
}

bool Tweens::Apply(uint32_t index, double progress, bool finished) {
  Record& r = _records[index];
  // Linear keeps double precision so that sequence callbacks fall on the right frame.
  const double eased = finished                 ? 1.0
                       : r.ease == Ease::Linear ? progress
                                                : Evaluate(r.ease, static_cast<float>(progress));
  const auto e = static_cast<float>(eased);
  switch (r.kind) {
    case Kind::Position:
    case Kind::LocalPosition: {
      const bool world = r.kind == Kind::Position;
      glm::vec3 p = world ? r.transform->Position() : r.transform->LocalPosition();
      const glm::vec4 v = Mix(r.from, r.to, e);
      for (int axis = 0; axis < 3; ++axis) {
        if ((r.axes & (1u << axis)) != 0) {
          p[axis] = v[axis];
        }
      }
      if (world) {
        r.transform->SetPosition(p);
      } else {
        r.transform->SetLocalPosition(p);
      }
      break;
    }
    case Kind::Scale:
      r.transform->SetLocalScale(glm::vec3(Mix(r.from, r.to, e)));
      break;
    case Kind::Rotation:
    case Kind::LocalRotation: {
      // glm's slerp takes the shorter arc.
      const glm::quat q = finished ? r.toRotation : glm::slerp(r.fromRotation, r.toRotation, e);
      if (r.kind == Kind::Rotation) {
        r.transform->SetRotation(q);
      } else {
        r.transform->SetLocalRotation(q);
      }
      break;
    }
    case Kind::Path:
      ApplyPath(r, e);
      break;
    case Kind::Float:
      if (r.setFloat) {
        r.setFloat(Mix(r.from, r.to, e).x);
      }
      break;
    case Kind::Vector:
      if (r.setVector) {
        r.setVector(Mix(r.from, r.to, e));
      }
      break;
    case Kind::Callback:
      break;
    case Kind::Sequence:
      return ApplySequence(index, eased, finished);
  }
  return true;
}

void Tweens::ApplyPath(Record& r, float eased) {
  const float length = r.path.Length();
  const float distance = std::clamp(eased, 0.0f, 1.0f) * length;
  const glm::vec3 p = r.path.PointAtDistance(distance);
  r.transform->SetPosition(p);
  if (!r.lookAtPath || length <= 0.0f) {
    return;
  }
  const float ahead = (r.lookAhead > 0.0f ? r.lookAhead : 0.0001f) * length;
  // At the end there is nothing ahead; keep the heading of the last stretch.
  const glm::vec3 direction = distance + ahead <= length
                                  ? r.path.PointAtDistance(distance + ahead) - p
                                  : p - r.path.PointAtDistance(length - ahead);
  if (glm::length(direction) > 0.0f) {
    r.transform->LookAt(p + glm::normalize(direction));
  }
}

bool Tweens::ApplySequence(uint32_t index, double eased, bool finished) {
  Record& r = _records[index];
  const uint32_t generation = r.generation;
  const double time = finished ? r.duration : eased * r.duration;
  // Children run in order of their start, so a tween that follows another on the same property
  // starts from where the first one ended, even when one step passes both.
  for (size_t i = 0; i < r.children.size(); ++i) {
    const detail::Child child = r.children[i];
    if (!Goto(child.index, time - child.start, finished) || r.generation != generation) {
      return false;
    }
  }
  return true;
}

// Back to the state at the start of a round: latest children first, so that where several
// tweens drive one property the earliest one's start value stays.
void Tweens::Rewind(Record& r) {
  for (size_t i = r.children.size(); i-- > 0;) {
    Record& c = _records[r.children[i].index];
    if (c.kind == Kind::Sequence) {
      Rewind(c);
    } else if (c.started && c.CanRun()) {
      Apply(c.self, 0.0, false);
    }
    c.done = false;
    c.loop = 0;
  }
}

void Tweens::Invoke(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A tween callback failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("A tween callback failed");
  }
}

// ---- Killing ------------------------------------------------------------------------------

void Tweens::Kill(uint32_t index, bool complete) {
  Pass pass(*this);
  const uint32_t root = RootOf(index);
  if (complete) {
    // Reaching the end retires the tween.
    Goto(root, 0.0, true);
  } else {
    Retire(root);
  }
}

template <class Match>
bool Tweens::Contains(uint32_t index, const Match& match) const {
  const Record& r = _records[index];
  if (match(r)) {
    return true;
  }
  for (const detail::Child& child : r.children) {
    if (Contains(child.index, match)) {
      return true;
    }
  }
  return false;
}

template <class Match>
int Tweens::KillMatching(const Match& match, bool complete) {
  Pass pass(*this);
  int killed = 0;
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = _active[i];
    if (!IsLive(entry) || _records[entry.index].parent != kNone || !Contains(entry.index, match)) {
      continue;
    }
    Kill(entry.index, complete);
    ++killed;
  }
  return killed;
}

int Tweens::KillById(std::string_view id, bool complete) {
  return KillMatching([id](const Record& r) { return r.id.Matches(id); }, complete);
}

int Tweens::KillById(int64_t id, bool complete) {
  return KillMatching([id](const Record& r) { return r.id.Matches(id); }, complete);
}

int Tweens::KillTarget(const engine::Transform& target, bool complete) {
  const detail::Target t{&target, target.GetGameObject().GetHandle()};
  return KillMatching([&t](const Record& r) { return r.target == t; }, complete);
}

int Tweens::KillTarget(const engine::Object& target, bool complete) {
  const detail::Target t{&target, target.GetHandle()};
  return KillMatching([&t](const Record& r) { return r.target == t; }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillMatching([](const Record&) { return true; }, complete);
}

bool Tweens::TargetMatches(uint32_t index, const detail::Target& target) const {
  return Contains(index, [&target](const Record& r) { return r.target == target; });
}

bool Tweens::IsTweening(const engine::Transform& target) const {
  const detail::Target t{&target, target.GetGameObject().GetHandle()};
  return std::any_of(_active.begin(), _active.end(), [&](const Entry& entry) {
    return IsLive(entry) && _records[entry.index].parent == kNone && TargetMatches(entry.index, t);
  });
}

bool Tweens::IsTweening(const engine::Object& target) const {
  const detail::Target t{&target, target.GetHandle()};
  return std::any_of(_active.begin(), _active.end(), [&](const Entry& entry) {
    return IsLive(entry) && _records[entry.index].parent == kNone && TargetMatches(entry.index, t);
  });
}

int Tweens::ActiveCount() const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(), [this](const Entry& e) {
    return IsLive(e) && _records[e.index].parent == kNone;
  }));
}

// ---- Sequences ----------------------------------------------------------------------------

Record* Tweens::OpenSequence(const HandleBase& sequence) {
  Record* s = Resolve(sequence._index, sequence._generation);
  if (s == nullptr || s->kind != Kind::Sequence) {
    return nullptr;
  }
  if (s->started || s->elapsed > 0.0 || s->parent != kNone) {
    engine::Log::Error("A sequence cannot be changed once it is playing or inside another");
    return nullptr;
  }
  return s;
}

void Tweens::PlaceChild(Record& sequence, uint32_t sequenceIndex, uint32_t child, double start,
                        double span) {
  _records[child].parent = sequenceIndex;
  auto& children = sequence.children;
  const auto at =
      std::upper_bound(children.begin(), children.end(), start,
                       [](double value, const detail::Child& c) { return value < c.start; });
  children.insert(at, detail::Child{child, start});
  sequence.duration = std::max(sequence.duration, start + span);
}

void Tweens::SequenceAdd(const HandleBase& sequence, const HandleBase& child, Place place,
                         double at) {
  Record* s = OpenSequence(sequence);
  if (s == nullptr) {
    return;
  }
  if (child._manager != _id) {
    engine::Log::Error("A tween of another engine cannot join this sequence");
    return;
  }
  Record* c = Resolve(child._index, child._generation);
  if (c == nullptr) {
    return;
  }
  if (c->parent != kNone || c->started || c->elapsed > 0.0) {
    engine::Log::Error("A tween that is playing or already in a sequence cannot be added to one");
    return;
  }
  for (uint32_t p = sequence._index; p != kNone; p = _records[p].parent) {
    if (p == child._index) {
      engine::Log::Error("A sequence cannot contain itself");
      return;
    }
  }
  const double start = place == Place::End         ? s->duration
                       : place == Place::LastStart ? s->lastTweenStart
                                                   : std::max(0.0, at);
  s->lastTweenStart = start;
  PlaceChild(*s, sequence._index, child._index, start + c->delay,
             c->duration * std::max(c->loops, 1));
}

void Tweens::SequenceCallback(const HandleBase& sequence, std::function<void()> callback,
                              Place place, double at) {
  if (OpenSequence(sequence) == nullptr) {
    return;
  }
  const uint32_t index = Allocate(Kind::Callback, false);
  Record& s = _records[sequence._index];
  _records[index].onComplete = std::move(callback);
  PlaceChild(s, sequence._index, index, place == Place::End ? s.duration : std::max(0.0, at), 0.0);
}

void Tweens::SequenceInterval(const HandleBase& sequence, double seconds, bool prepend) {
  Record* s = OpenSequence(sequence);
  if (s == nullptr || seconds <= 0.0) {
    return;
  }
  s->duration += seconds;
  if (prepend) {
    s->lastTweenStart += seconds;
    for (detail::Child& child : s->children) {
      child.start += seconds;
    }
  }
}

}  // namespace tween
