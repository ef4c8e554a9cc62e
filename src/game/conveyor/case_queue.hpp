#pragma once

#include <cstddef>
#include <vector>

namespace Game {

class CaseData;

// First-in first-out queue of cases on a ring of slots. It grows only when full, so a line that
// keeps its usual number of cases never allocates while the belt runs.
class CaseQueue {
 public:
  explicit CaseQueue(size_t capacity) : _slots(capacity > 0 ? capacity : 1) {}

  size_t Count() const { return _count; }
  bool Empty() const { return _count == 0; }
  // 0 is the head, the case that came first.
  CaseData* At(size_t i) const { return _slots[(_head + i) % _slots.size()]; }
  CaseData* Peek() const { return _slots[_head]; }

  void Enqueue(CaseData* caseData) {
    if (_count == _slots.size()) {
      Grow();
    }
    _slots[(_head + _count) % _slots.size()] = caseData;
    ++_count;
  }

  // The queue must not be empty.
  CaseData* Dequeue() {
    CaseData* head = _slots[_head];
    _slots[_head] = nullptr;
    _head = (_head + 1) % _slots.size();
    --_count;
    return head;
  }

  void Clear() {
    for (size_t i = 0; i < _count; ++i) {
      _slots[(_head + i) % _slots.size()] = nullptr;
    }
    _head = 0;
    _count = 0;
  }

 private:
  void Grow() {
    std::vector<CaseData*> slots(_slots.size() * 2, nullptr);
    for (size_t i = 0; i < _count; ++i) {
      slots[i] = At(i);
    }
    _slots.swap(slots);
    _head = 0;
  }

  std::vector<CaseData*> _slots;
  size_t _head = 0;
  size_t _count = 0;
};

}  // namespace Game
