/*
 * A visit reports what its thread finds in two thread-local variables and then changes both, so
 * that the thread's next visit can tell storage it has used from fresh storage.
 */
#include "tests/plugin/win32/probe_library/probe_library.h"

#include <algorithm>
#include <array>

namespace {

thread_local int count = probe::first_count;
alignas(probe::block_alignment) thread_local std::array<std::uint8_t, 4096> block{};

} // namespace

extern "C" __declspec(dllexport) probe::Visit probe_visit(int new_count) {
    probe::Visit visit = {
        .count = count,
        .block_was_zero = std::ranges::all_of(block, [](std::uint8_t byte) { return byte == 0; }),
        .block_address = reinterpret_cast<std::uintptr_t>(block.data()),
        .caught = 0,
    };
    for (int number = 0; number < probe::throws_per_visit; ++number) {
        visit.caught += probe::throw_and_catch(number) ? 1 : 0;
    }
    count = new_count;
    // Not zero, so block_was_zero turns false on this thread's next visit to the same storage.
    block.fill(0xEE);
    return visit;
}
