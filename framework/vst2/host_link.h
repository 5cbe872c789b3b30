#pragma once

#include "framework/vst2/abi.h"

#include <cstdint>
#include <string>

namespace vst2 {

/// An instance's record and the calls that it makes to its host. The host may call straight back into the
/// plug-in from any of them, so hold no lock. Parameter indices are the host's.
class HostLink {
public:
    /// With a null `callback`, every call is answered 0.
    explicit HostLink(HostCallback callback) : callback_(callback) {}

    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    /// The host's VST version, which can be asked before there is an instance; 0 for a host that is of no
    /// use.
    static std::intptr_t get_version(HostCallback callback);

    AEffect& record() { return record_; }

    void automate(int index, float value);
    void begin_edit(int index);
    void end_edit(int index);
    void update_display();

    /// Null when the host has none. `filter` holds the flags of the fields that are wanted.
    const VstTimeInfo* get_time_info(std::int32_t filter);
    bool is_input_connected(int pin);
    bool is_output_connected(int pin);
    /// Returns whether the host took them.
    template <std::size_t capacity>
    bool send_events(const VstEventBlock<capacity>& events) {
        return call(HostOpcode::process_events, 0, 0, &events) != 0;
    }

    std::intptr_t get_parameter_quantization();
    bool can_do(const char* capability);
    /// Returns whether the host agrees.
    bool size_window(int width, int height);

    // Empty when the host does not tell.
    std::string get_vendor();
    std::string get_product();
    std::string get_directory();

private:
    std::intptr_t call(HostOpcode opcode, std::int32_t index = 0, std::intptr_t value = 0,
                       const void* ptr = nullptr, float opt = 0);
    bool is_pin_connected(int pin, bool is_output);
    std::string get_text(HostOpcode opcode);

    AEffect record_;
    HostCallback callback_;
};

} // namespace vst2
