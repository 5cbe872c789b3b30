#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

// A library built as the plug-in is, with its entry callback and its share of the C++ runtime, and with what
// the plug-in has none of in a test: thread_local variables of its own, and exceptions thrown and caught
// inside it on every call. Tests load and free it to see that runtime at work where a host meets it.
namespace probe {

inline constexpr const char* visit_name = "probe_visit";

/// The first value of the library's thread_local counter.
inline constexpr int first_count = 7;
/// The alignment of its thread_local block of bytes, which start as zeros.
inline constexpr std::size_t block_alignment = 256;
/// How many exceptions each visit throws inside the library.
inline constexpr int throws_per_visit = 20;

/// What one visit of a thread found in the library's thread_local variables before it changed them: in a
/// thread's first visit of a life of the library, their first values.
struct Visit {
    int count;
    bool block_was_zero;
    std::uintptr_t block_address;
    /// Of the exceptions thrown, those caught where they were thrown, with their own text.
    int caught;
};

/// Leaves `count` in the counter and fills the block. Any thread.
using VisitFunction = Visit (*)(int count);

/// Throws an exception with the number for its text, and catches it; whether it came back as thrown. Nested
/// and rethrown, so that the runtime's record of the thread's exceptions has more than one to follow.
inline bool throw_and_catch(int number) {
    try {
        try {
            throw std::runtime_error(std::to_string(number));
        } catch (const std::exception&) {
            throw;
        }
    } catch (const std::exception& exception) {
        return exception.what() == std::to_string(number) && std::uncaught_exceptions() == 0;
    }
    return false;
}

} // namespace probe
