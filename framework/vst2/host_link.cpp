/*
 * Makes an instance's calls to its host. The public functions pack their arguments into the
 * generic opcode, index, value, pointer and float, and call() sends them along with the record.
 * The answer comes back as an integer, which is read as a flag, a number or an address.
 */
#include "framework/vst2/host_link.h"

#include <array>

namespace vst2 {
namespace {

constexpr std::size_t host_text_length = 64;

} // namespace

// Passes a null effect, because there is no record yet to identify the caller.
std::intptr_t HostLink::get_version(HostCallback callback) {
    const auto opcode = static_cast<std::int32_t>(HostOpcode::version);
    return callback != nullptr ? callback(nullptr, opcode, 0, 0, nullptr, 0) : 0;
}

void HostLink::automate(int index, float value) {
    call(HostOpcode::automate, index, 0, nullptr, value);
}

void HostLink::begin_edit(int index) {
    call(HostOpcode::begin_edit, index);
}

void HostLink::end_edit(int index) {
    call(HostOpcode::end_edit, index);
}

void HostLink::update_display() {
    call(HostOpcode::update_display);
}

const VstTimeInfo* HostLink::get_time_info(std::int32_t filter) {
    return reinterpret_cast<const VstTimeInfo*>(call(HostOpcode::get_time, 0, filter));
}

bool HostLink::is_input_connected(int pin) {
    return is_pin_connected(pin, false);
}

bool HostLink::is_output_connected(int pin) {
    return is_pin_connected(pin, true);
}

std::intptr_t HostLink::get_parameter_quantization() {
    return call(HostOpcode::get_parameter_quantization);
}

bool HostLink::can_do(const char* capability) {
    return call(HostOpcode::can_do, 0, 0, capability) != 0;
}

bool HostLink::size_window(int width, int height) {
    // The width travels as the index and the height as the value.
    return call(HostOpcode::size_window, width, height) != 0;
}

std::string HostLink::get_vendor() {
    return get_text(HostOpcode::get_vendor_string);
}

std::string HostLink::get_product() {
    return get_text(HostOpcode::get_product_string);
}

std::string HostLink::get_directory() {
    // The answer is itself the address of the text, which is copied into the returned string.
    const auto* directory = reinterpret_cast<const char*>(call(HostOpcode::get_directory));
    return directory != nullptr ? directory : "";
}

// The instance's calls all pass through here, so this one test covers a missing callback. The
// const_cast is there for the callback's signature, which takes a plain void pointer for reading
// and writing alike.
std::intptr_t HostLink::call(HostOpcode opcode, std::int32_t index, std::intptr_t value, const void* ptr,
                             float opt) {
    if (callback_ == nullptr) {
        return 0;
    }
    return callback_(&record_, static_cast<std::int32_t>(opcode), index, value, const_cast<void*>(ptr), opt);
}

// The value selects the side, 0 for inputs and 1 for outputs. A nonzero answer means that the pin
// is not connected.
bool HostLink::is_pin_connected(int pin, bool is_output) {
    // Hosts that predate this query answer 0, so 0 has to mean "connected".
    return call(HostOpcode::pin_connected, pin, is_output ? 1 : 0) == 0;
}

std::string HostLink::get_text(HostOpcode opcode) {
    // The extra byte terminates a text that fills the buffer.
    std::array<char, host_text_length + 1> text{};
    // The answer is ignored: the array starts zeroed, so a host that writes nothing yields an
    // empty string.
    call(opcode, 0, 0, text.data());
    return text.data();
}

} // namespace vst2
