#pragma once

#include <cstdint>

namespace bench {
// Heap allocations made through the global operators since the program started.
uint64_t AllocationCount();
}  // namespace bench
