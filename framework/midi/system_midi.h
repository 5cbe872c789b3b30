#pragma once

#include "framework/midi/midi_protocol.h"

#include <cstdint>
#include <optional>
#include <string>

/// The system's MIDI devices, one function to each of its calls. Failure is answered with null, nothing or
/// false.
namespace mppi::system_midi {

struct InHandle;
struct OutHandle;

class Listener {
public:
    /// On the system's own thread, between start_in() and stop_in() or close_in(). Must not block.
    virtual void short_message_arrived(midi::Packet packet, std::uint32_t milliseconds_since_start) = 0;

protected:
    ~Listener() = default;
};

int count_inputs();
std::optional<std::string> get_input_name(int device);
InHandle* open_in(int device, Listener& listener);
bool start_in(InHandle* handle);
bool stop_in(InHandle* handle);
bool close_in(InHandle* handle);

int count_outputs();
std::optional<std::string> get_output_name(int device);
OutHandle* open_out(int device);
bool send_short_message(OutHandle* handle, midi::Packet packet);
bool close_out(OutHandle* handle);

} // namespace mppi::system_midi
