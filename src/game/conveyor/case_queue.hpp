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
  // 0 is the head, the case that came first; i below Count().
  CaseData* At(size_t i) const { return _slots[Wrap(_head + i)]; }
  CaseData* Peek() const { return _slots[_head]; }

  void Enqueue(CaseData* caseData) {
    if (_count == _slots.size()) {
      Grow();
    }
    _slots[Wrap(_head + _count)] = caseData;
    ++_count;
  }

  // The queue must not be empty.
  CaseData* Dequeue() {
    CaseData* head = _slots[_head];
    _slots[_head] = nullptr;
    _head = Wrap(_head + 1);
    --_count;
    return head;
  }

  void Clear() {
    for (size_t i = 0; i < _count; ++i) {
      _slots[Wrap(_head + i)] = nullptr;
    }
    _head = 0;
    _count = 0;
  }

 private:
  // An index below twice the ring's size, onto the ring. Cheaper than a division: the belt asks
  // for every case on every step.
  size_t Wrap(size_t index) const { return index < _slots.size() ? index : index - _slots.size(); }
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
