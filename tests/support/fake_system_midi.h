#pragma once

#include "framework/midi/midi_protocol.h"

#include <set>
#include <string>
#include <vector>

namespace test {

/// The system's MIDI devices in the native builds, while it lives; otherwise there are none. Like real ones,
/// a device can be open only once. All but the constructor and the destructor may be used from any thread.
class FakeSystemMidi {
public:
    enum class Call { open_in, start_in, close_in, open_out, send, close_out };

    /// A device of this name does not tell it.
    static constexpr const char* unreadable = "(unreadable)";

    FakeSystemMidi(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs);
    ~FakeSystemMidi();

    FakeSystemMidi(const FakeSystemMidi&) = delete;
    FakeSystemMidi& operator=(const FakeSystemMidi&) = delete;

    /// These calls fail from now on, and no others.
    void fail(std::set<Call> calls);

    bool is_input_open(int device) const;
    bool is_output_open(int device) const;
    /// Calls the input's listener, as the system's thread would. False when the input is not started.
    bool play(int device, mppi::midi::Packet packet);
    std::vector<mppi::midi::Packet> take_sent(int device);
};

} // namespace test
