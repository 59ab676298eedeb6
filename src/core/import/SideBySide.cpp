/*
 * Hands out indexes from one shared atomic counter to the helper threads and the calling thread,
 * so a slow call holds up only its own thread.
 */
#include "core/import/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace vitrana::import {

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const std::size_t threads =
        std::min<std::size_t>({count, MaxThreads, std::max(1u, std::thread::hardware_concurrency())});
    {
        // Leaving this block destroys the jthreads, which joins them, so failures is read only
        // after the last call has ended.
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(take);
        take();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}  // namespace vitrana::import
