#pragma once

#include <cstddef>
#include <functional>

namespace vitrana::import {

// Calls work(0), work(1), … work(count - 1), each once, on up to as many
// threads as the machine has processors (at most MaxThreads), and returns
// once every call has ended. The calls must not depend on one another.
// When calls throw, the exception of the lowest index is thrown again
// here, after every call has ended.
inline constexpr unsigned MaxThreads = 8;
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace vitrana::import
