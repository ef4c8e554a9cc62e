#include "tween/tweens.hpp"

#include <algorithm>
#include <memory>

namespace tween {

using detail::Kind;
using detail::kNone;
using detail::Record;

namespace {

// The easing of a tween that sets none.
constexpr Ease kDefaultEase = Ease::OutQuad;
// Children a record keeps room for: the longest sequence the game builds, with room.
constexpr size_t kChildRoom = 8;
// Tweens running at once in a level, with room.
constexpr size_t kRecordsMadeAhead = 128;
// And room for a path: the game's vehicles drive through at most three waypoints at 10 samples
// each.
constexpr size_t kPathRoom = 4;
constexpr int kPathResolutionRoom = 10;

// Managers by id (id = position + 1). Ids are never reused, so a handle kept past its engine
// reads as dead instead of reaching into a newer manager.
// Per thread (engine_state.hpp); each manager itself is its engine's layer state.
std::vector<Tweens*>& Managers() {
  static thread_local std::vector<Tweens*> managers;
  return managers;
}

}  // namespace

Tweens& Tweens::Of(engine::Engine& engine) {
  return engine.LayerState<Tweens>();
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
  _active.reserve(kRecordsMadeAhead);
  // Records for as many tweens as a level runs at once, made now rather than when they start.
  for (size_t i = 0; i < kRecordsMadeAhead; ++i) {
    AddRecord();
  }
  for (size_t i = kRecordsMadeAhead; i-- > 0;) {
    _free.push_back(static_cast<uint32_t>(i));  // the first made is the first taken
  }
  // The engine owns this manager and drops its frame steps only after it, so the step never
  // outlives it.
  engine.AddPhaseHandler(engine::FramePhase::Tweens, [this] { Step(); });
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

uint32_t Tweens::AddRecord() {
  const auto index = static_cast<uint32_t>(_records.size());
  _records.emplace_back();
  _records.back().self = index;
  // Any record may come back as a sequence or a path: room for a sequence's children and a
  // path's points, so building one allocates nothing.
  _records.back().children.reserve(kChildRoom);
  _records.back().path.Reserve(kPathRoom, kPathResolutionRoom);
  // Retiring and freeing must not allocate while tweens step.
  _retired.reserve(_records.size());
  _free.reserve(_records.size());
  return index;
}

uint32_t Tweens::Allocate(Kind kind, bool topLevel) {
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = AddRecord();
  }
  Record& r = _records[index];
  r.inUse = true;
  r.kind = kind;
  r.unscaled = _defaultUnscaled;
  r.ease = kind == Kind::Sequence ? Ease::Linear : kDefaultEase;
  r.birthFrame = _engine.GetTime().frameCount;
  if (topLevel) {
    _active.push_back({index, r.generation});
  }
  return index;
}

void Tweens::Free(uint32_t index) {
  _records[index].Reset();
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

}  // namespace tween
