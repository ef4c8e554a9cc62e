#pragma once

#include <cstdint>

namespace bench {
// Heap allocations made through the global operators since the program started.
uint64_t AllocationCount();
// While on, every allocation calls AllocationWatched, where a debugger can stop.
void WatchAllocations(bool on);
void AllocationWatched();
}  // namespace bench
