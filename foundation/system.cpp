#include "foundation/system.h"

#include "foundation/system_calls.h"

#include <atomic>

namespace sys {
namespace {

void* module_handle = nullptr;

/// The latest tick count seen, carried on beyond 32 bits.
std::atomic<std::uint64_t> latest_ms = 0;

} // namespace

void set_module(void* handle) {
    module_handle = handle;
}

void* get_module() {
    return module_handle;
}

double get_time_s() {
    // Loaded before the tick is read, so that the tick is never the older one and the difference is the time
    // that passed, wrapped or not.
    std::uint64_t latest = latest_ms.load();
    const std::uint64_t now = latest + (get_tick_count() - static_cast<std::uint32_t>(latest));
    // When this fails, another thread has just stored a count that is as good.
    latest_ms.compare_exchange_strong(latest, now);
    return static_cast<double>(now) * 0.001;
}

std::span<const std::uint8_t> get_resource(const char* type, const char* name) {
    const auto bytes = calls::find_resource(type, name);
    if (bytes.empty()) {
        for (const char* piece :
             {"sys::get_resource: Error: couldn't load ressource. Name : ", name, ", Type : ", type, "\n"}) {
            print_debug(piece);
        }
    }
    return bytes;
}

int open_url(const std::string& url) {
    if (calls::shell_open(url)) {
        return 0;
    }
    print_debug("sys::open_url: Error: couldn't open html browser.\n");
    return -1;
}

} // namespace sys
