#pragma once

// The coroutine library types under one name for both standard libraries the engine builds
// with: g++'s has <coroutine>; the browser toolchain's libc++ has only the pre-standard
// <experimental/coroutine>, which its compiler accepts for the same co_await and co_return.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
