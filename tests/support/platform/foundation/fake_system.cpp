/*
 * Stands in for the operating system with data in memory, apart from files, which are real. The
 * functions in test set up and inspect what those in sys then report or record. Both sides share
 * one State, reached through a Locked object that holds the mutex. The clock is a separate atomic,
 * so resetting the state leaves it alone.
 */
#include "tests/support/fake_system.h"

#include "foundation/path.h"
#include "foundation/registry_key.h"
#include "foundation/system.h"
#include "foundation/system_calls.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The initial values here are also what reset_system() returns to. The registry maps a key's path
// to its values by name.
struct State {
    std::map<std::string, Bytes> resources;
    std::map<std::string, std::map<std::string, std::string>> registry;
    bool registry_denied = false;
    bool flushes_fail = false;
    std::vector<std::string> opened_urls;
    std::string debug_output;
    std::string module_file_name = "C:\\Plugins\\veltrane_fx.dll";
};

/// The state, locked for as long as this object lives.
class Locked {
public:
    State* operator->() const { return &state(); }
    State& operator*() const { return state(); }

private:
    static State& state() {
        static State instance;
        return instance;
    }

    static inline std::mutex mutex_;
    // A temporary Locked holds the mutex until the end of its full expression, so a one-line
    // access is covered entirely. The mutex is not recursive: a thread that has a Locked must not
    // create another, nor call a function here that does.
    std::lock_guard<std::mutex> guard_{mutex_};
};

// Relaxed, so that reading the clock orders nothing and hides no race from the thread sanitizer.
std::atomic<std::uint32_t> ticks = 1'000'000;

std::string resource_key(const std::string& type, const std::string& name) {
    std::string key = type + '/' + name;
    // Upper case makes lookups ignore case: "png" and "Knob.png" become "PNG/KNOB.PNG". The
    // unsigned parameter matters because toupper() is undefined for negative values other than
    // EOF.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
}

/// A registry handle is the key's path.
const std::string& path_of(void* handle) {
    return *static_cast<std::string*>(handle);
}

} // namespace

namespace test {

void advance_clock(double seconds) {
    // Rounds to the nearest millisecond: 0.25 adds 250, 0.0004 adds nothing. The unsigned counter
    // wraps around at 2^32.
    ticks.fetch_add(static_cast<std::uint32_t>(std::llround(seconds * 1000)), std::memory_order_relaxed);
}

void add_resource_set(const std::string& set) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELTRANE_RESOURCE_DIR) / set)) {
        if (entry.is_regular_file()) {
            Bytes bytes(entry.file_size());
            std::ifstream(entry.path(), std::ios::binary)
                .read(reinterpret_cast<char*>(bytes.data()), bytes.size());
            // The directory that directly holds the file gives the type, so "small/PNG/knob.png"
            // is "knob.png" of type "PNG". The lock is taken per file, inside add_resource().
            add_resource(entry.path().parent_path().filename(), entry.path().filename(), std::move(bytes));
        }
    }
}

void add_resource(const std::string& type, const std::string& name, Bytes bytes) {
    const Locked state;
    // Adding the same bytes again must not move them, as pictures point into their resources.
    if (Bytes& stored = state->resources[resource_key(type, name)]; stored != bytes) {
        // Different bytes do replace the old ones, and spans obtained earlier from find_resource()
        // then dangle.
        stored = std::move(bytes);
    }
}

void remove_resource(const std::string& type, const std::string& name) {
    Locked()->resources.erase(resource_key(type, name));
}

std::vector<std::string> take_opened_urls() {
    // Reading and clearing happen under one lock, so a URL that another thread adds meanwhile is
    // kept for the next call.
    return std::exchange(Locked()->opened_urls, {});
}

std::string take_debug_output() {
    return std::exchange(Locked()->debug_output, {});
}

void set_module_file_name(const std::string& name) {
    Locked()->module_file_name = name;
}

void deny_registry(bool denied) {
    Locked()->registry_denied = denied;
}

void fail_flushes(bool failing) {
    Locked()->flushes_fail = failing;
}

void reset_system() {
    *Locked() = State();
}

} // namespace test

namespace sys {

std::string get_module_file_name() {
    return Locked()->module_file_name;
}

std::uint32_t get_tick_count() {
    return ticks.load(std::memory_order_relaxed);
}

void print_debug(const char* text) {
    Locked()->debug_output += text;
}

bool replace_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::span<const std::uint8_t> calls::find_resource(const char* type, const char* name) {
    const Locked state;
    const auto found = state->resources.find(resource_key(type, name));
    // The span refers to the stored bytes and outlives the lock. Adding other resources does not
    // move them, as map nodes stay in place; removing this one or resetting the system ends its
    // validity.
    return found != state->resources.end() ? found->second : std::span<const std::uint8_t>();
}

bool calls::shell_open(const std::string& url) {
    Locked()->opened_urls.push_back(url);
    return true;
}

// A code page with one such byte, which starts the katakana on Japanese systems.
bool calls::is_lead_byte(char byte) {
    return byte == '\x83';
}

std::string calls::make_app_data_path(const std::string& folder, const std::string& subfolder,
                                      const std::string& file) {
    const auto path = std::filesystem::temp_directory_path() / folder / subfolder;
    // Directories that already exist are no error; a failure to create them throws.
    std::filesystem::create_directories(path);
    return path / file;
}

std::FILE* calls::create_text_file(const std::string& name) {
    return std::fopen(name.c_str(), "w");
}

bool calls::flush_to_device(std::FILE* file) {
    // The stream's buffer goes to the system first, even when the flush is then reported as
    // failed.
    return std::fflush(file) == 0 && !Locked()->flushes_fail;
}

RegistryKey RegistryKey::open_software() {
    // The handle owns a string of its own, which Close deletes.
    return RegistryKey(Locked()->registry_denied ? nullptr : new std::string("Software"));
}

RegistryKey RegistryKey::open_child(const std::string& name, bool create) const {
    const Locked state;
    const std::string path = path_of(handle_.get()) + '\\' + name;
    if (create) {
        // An existing key keeps its values. Child "A" of "Software" has the path "Software\A".
        state->registry.try_emplace(path);
    }
    return RegistryKey(state->registry.contains(path) ? new std::string(path) : nullptr);
}

std::optional<std::size_t> RegistryKey::read(const std::string& name, std::span<char> bytes) const {
    const Locked state;
    const auto& values = state->registry[path_of(handle_.get())];
    const auto found = values.find(name);
    // A missing value and a buffer that is too small give the same answer, and nothing is copied.
    if (found == values.end() || found->second.size() > bytes.size()) {
        return std::nullopt;
    }
    return found->second.copy(bytes.data(), bytes.size());
}

bool RegistryKey::write(const std::string& name, const std::string& text) {
    // The terminating zero is stored as part of the value: "abc" takes four bytes, and read()
    // needs room for four and returns 4.
    Locked()->registry[path_of(handle_.get())][name] = text + '\0';
    return true;
}

void RegistryKey::Close::operator()(void* handle) const {
    delete static_cast<std::string*>(handle);
}

} // namespace sys
