/*
 * Simulates the system's MIDI inputs and outputs in memory. A FakeSystemMidi fills the global
 * device lists; the code under test opens, starts and closes the devices through the
 * mppi::system_midi functions, while the test injects packets with play and collects sent ones
 * with take_sent. Handles are pointers into those lists, so the lists must not grow or be cleared
 * while a handle is in use. The lists are shared, so only one FakeSystemMidi should exist at a
 * time.
 */
#include "tests/support/fake_system_midi.h"

#include "framework/midi/system_midi.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace mppi::system_midi {

struct InHandle {
    std::string name;
    // Not null exactly while the input is open.
    Listener* listener = nullptr;
    bool started = false;
};

struct OutHandle {
    std::string name;
    bool open = false;
    // Closing the output leaves this alone, so a test can still take the packets afterwards.
    std::vector<midi::Packet> sent = {};
};

namespace {

using Call = test::FakeSystemMidi::Call;

std::mutex mutex;
std::vector<InHandle> all_inputs;
std::vector<OutHandle> all_outputs;
// The calls named here fail each time until fail replaces the set.
std::set<Call> failing;

// A device with the special name exists and is counted, but asking for its name gives nothing.
std::optional<std::string> tell_name(const std::string& name) {
    return name != test::FakeSystemMidi::unreadable ? std::optional(name) : std::nullopt;
}

} // namespace

int count_inputs() {
    return static_cast<int>(all_inputs.size());
}

std::optional<std::string> get_input_name(int device) {
    return tell_name(all_inputs.at(device).name);
}

InHandle* open_in(int device, Listener& listener) {
    const std::lock_guard lock(mutex);
    InHandle& input = all_inputs.at(device);
    // A device that is already open is refused, as is any device while open_in is set to fail.
    if (input.listener != nullptr || failing.contains(Call::open_in)) {
        return nullptr;
    }
    input.listener = &listener;
    return &input;
}

bool start_in(InHandle* handle) {
    const std::lock_guard lock(mutex);
    // A failed start leaves the input open but stopped, so play delivers nothing to it.
    handle->started = !failing.contains(Call::start_in);
    return handle->started;
}

bool stop_in(InHandle* handle) {
    const std::lock_guard lock(mutex);
    handle->started = false;
    return true;
}

bool close_in(InHandle* handle) {
    const std::lock_guard lock(mutex);
    // A failed close changes nothing: the listener stays attached, and a started input goes on
    // receiving.
    if (failing.contains(Call::close_in)) {
        return false;
    }
    handle->listener = nullptr;
    handle->started = false;
    return true;
}

int count_outputs() {
    return static_cast<int>(all_outputs.size());
}

std::optional<std::string> get_output_name(int device) {
    return tell_name(all_outputs.at(device).name);
}

OutHandle* open_out(int device) {
    const std::lock_guard lock(mutex);
    OutHandle& output = all_outputs.at(device);
    if (output.open || failing.contains(Call::open_out)) {
        return nullptr;
    }
    output.open = true;
    return &output;
}

bool send_short_message(OutHandle* handle, midi::Packet packet) {
    const std::lock_guard lock(mutex);
    if (handle == nullptr || !handle->open) {
        // The real system may have given the handle to someone else by now.
        std::abort();
    }
    if (failing.contains(Call::send)) {
        return false;
    }
    handle->sent.push_back(packet);
    return true;
}

bool close_out(OutHandle* handle) {
    const std::lock_guard lock(mutex);
    // When the close is set to fail, the output stays open and can still be sent to.
    handle->open = failing.contains(Call::close_out);
    return !handle->open;
}

} // namespace mppi::system_midi

namespace test {

using namespace mppi::system_midi;

FakeSystemMidi::FakeSystemMidi(const std::vector<std::string>& inputs,
                               const std::vector<std::string>& outputs) {
    for (const std::string& name : inputs) {
        all_inputs.push_back({name});
    }
    for (const std::string& name : outputs) {
        all_outputs.push_back({name});
    }
}

FakeSystemMidi::~FakeSystemMidi() {
    all_inputs.clear();
    all_outputs.clear();
    failing.clear();
}

// Replaces the whole set rather than adding to it, so calls left out work again.
void FakeSystemMidi::fail(std::set<Call> calls) {
    const std::lock_guard lock(mutex);
    failing = std::move(calls);
}

bool FakeSystemMidi::is_input_open(int device) const {
    const std::lock_guard lock(mutex);
    return all_inputs.at(device).listener != nullptr;
}

bool FakeSystemMidi::is_output_open(int device) const {
    const std::lock_guard lock(mutex);
    return all_outputs.at(device).open;
}

bool FakeSystemMidi::play(int device, mppi::midi::Packet packet) {
    const std::lock_guard lock(mutex);
    const InHandle& input = all_inputs.at(device);
    if (input.started) {
        // The mutex is held during the call, so stop_in and close_in on another thread wait until
        // the listener is done. The listener must not call a function here that locks, as the
        // mutex is not recursive.
        input.listener->short_message_arrived(packet, 0);
    }
    return input.started;
}

std::vector<mppi::midi::Packet> FakeSystemMidi::take_sent(int device) {
    const std::lock_guard lock(mutex);
    // Leaves the record empty, so each packet is returned once.
    return std::exchange(all_outputs.at(device).sent, {});
}

} // namespace test
