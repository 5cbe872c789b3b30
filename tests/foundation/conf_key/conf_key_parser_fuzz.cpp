#include "foundation/conf_key/conf_key_factory.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

// No text may crash the parser, and what the writer accepts of the result must read back as the same tree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    basic::ConfKeyFactory& factory = basic::ConfKeyFactory::use_instance();
    std::string written;
    try {
        const auto [key, error] = factory.create_from_string({reinterpret_cast<const char*>(data), size});
        if (error != 0 || !key || key->write_to_string(written) != 0) {
            return 0;
        }
    } catch (const std::runtime_error&) {
        // A name with a path separator, or an empty one.
        return 0;
    }

    const auto [key, error] = factory.create_from_string(written);
    std::string rewritten;
    if (error != 0 || key->write_to_string(rewritten) != 0 || rewritten != written) {
        std::abort();
    }
    return 0;
}
