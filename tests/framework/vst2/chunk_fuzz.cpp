/*
 * Gives arbitrary bytes to the plug-in as a program chunk and as a bank chunk, each on a fresh
 * instance, and aborts when the state goes wrong. A refused chunk must change nothing. An accepted
 * one must keep the size of the bank and all values within 0 to 1.
 */
#include "tests/support/test_plugin.h"

#include <algorithm>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool has_safe_programs(const test::ScriptedHost& host) {
    for (int program = 0; program < host.effect().numPrograms; ++program) {
        host.set_program(program);
        if (!std::ranges::all_of(host.get_params(), [](float value) { return value >= 0 && value <= 1; })) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const bool is_preset : {true, false}) {
        test::TestPlugin rig;
        rig.load();
        const test::Bytes before = rig.host.get_chunk(false);
        const bool accepted = rig.host.set_chunk({data, data + size}, is_preset);
        const test::Bytes after = rig.host.get_chunk(false);

        require(accepted ? after.size() == before.size() : after == before);
        require(has_safe_programs(rig.host));
        // The state that came out must itself load and read back unchanged.
        require(rig.host.set_chunk(after, false) && rig.host.get_chunk(false) == after);
    }
    return 0;
}
