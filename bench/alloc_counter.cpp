/*
 * Replaces the program's global operator new and delete so that allocations through them raise one
 * counter before they reach malloc or aligned_alloc. Nothing resets the counter: a caller reads it
 * before and after a stretch of work and takes the difference. Frees are not counted.
 */
#include "alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};
std::atomic<bool> g_watch{false};

// A place for a debugger's breakpoint: `break bench::AllocationWatched` shows who allocates
// while a benchmark measures.
void Count() {
  // Relaxed order is enough: the number stands alone and publishes no other memory to the reading
  // thread.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (g_watch.load(std::memory_order_relaxed)) {
    bench::AllocationWatched();
  }
}

void* Allocate(std::size_t size) {
  Count();
  // malloc(0) may return null, which would look like exhausted memory here, so an empty request
  // takes one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Count();
  const std::size_t a = static_cast<std::size_t>(align);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc asks: 100 bytes at 64
  // become 163 / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) {
    return p;
  }
  throw std::bad_alloc();
}
}  // namespace

namespace bench {
uint64_t AllocationCount() {
  return g_allocations.load(std::memory_order_relaxed);
}
void WatchAllocations(bool on) {
  g_watch.store(on, std::memory_order_relaxed);
}
[[gnu::noinline]] void AllocationWatched() {
  // Keeps the compiler from dropping calls to an otherwise empty function, which noinline alone
  // would not prevent.
  asm volatile("");
}
}  // namespace bench

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
