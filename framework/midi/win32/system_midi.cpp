/*
 * Carries out the system MIDI functions with the Windows multimedia calls. The opaque handles are
 * the system's own handles under another type, so nothing is allocated here, and an opened handle
 * stays valid until it is closed. Input takes the opposite path: Windows calls midi_in_proc(),
 * which finds its listener in the value registered by open_in().
 */
#include "framework/midi/system_midi.h"

#include <windows.h>

#include <bit>
#include <cstring>
#include <mmsystem.h>

namespace mppi::system_midi {

namespace {

void CALLBACK midi_in_proc(HMIDIIN /*handle*/, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                           DWORD_PTR param2) {
    // Other notices, such as those for opening, closing and long messages, are ignored.
    if (message == MIM_DATA) {
        // The status is in the lowest byte, which on Windows is the first.
        const auto packet = std::bit_cast<midi::Packet>(static_cast<DWORD>(param1));
        reinterpret_cast<Listener*>(instance)->short_message_arrived(packet,
                                                                     static_cast<std::uint32_t>(param2));
    }
}

// `Caps` is deduced from the function passed in, so one body serves inputs and outputs.
template <class Caps>
std::optional<std::string> get_name(MMRESULT(WINAPI* get_caps)(UINT_PTR, Caps*, UINT), int device) {
    Caps caps{};
    // Fails for a number that names no device, for instance after one was unplugged.
    if (get_caps(device, &caps, sizeof caps) != MMSYSERR_NOERROR) {
        return std::nullopt;
    }
    // The length is bounded by the array, so a name without a terminating zero is not read past
    // its end.
    return std::string(caps.szPname, strnlen(caps.szPname, sizeof caps.szPname));
}

} // namespace

int count_inputs() {
    return static_cast<int>(midiInGetNumDevs());
}

std::optional<std::string> get_input_name(int device) {
    return get_name(midiInGetDevCapsA, device);
}

InHandle* open_in(int device, Listener& listener) {
    HMIDIIN handle = nullptr;
    // The callback gets the listener's address back as `instance` and calls through it, so the
    // listener must outlive the open handle.
    const MMRESULT result = midiInOpen(&handle, device, reinterpret_cast<DWORD_PTR>(&midi_in_proc),
                                       reinterpret_cast<DWORD_PTR>(&listener), CALLBACK_FUNCTION);
    return result == MMSYSERR_NOERROR ? reinterpret_cast<InHandle*>(handle) : nullptr;
}

bool start_in(InHandle* handle) {
    return midiInStart(reinterpret_cast<HMIDIIN>(handle)) == MMSYSERR_NOERROR;
}

bool stop_in(InHandle* handle) {
    return midiInStop(reinterpret_cast<HMIDIIN>(handle)) == MMSYSERR_NOERROR;
}

bool close_in(InHandle* handle) {
    return midiInClose(reinterpret_cast<HMIDIIN>(handle)) == MMSYSERR_NOERROR;
}

int count_outputs() {
    return static_cast<int>(midiOutGetNumDevs());
}

std::optional<std::string> get_output_name(int device) {
    return get_name(midiOutGetDevCapsA, device);
}

OutHandle* open_out(int device) {
    HMIDIOUT handle = nullptr;
    // Without a callback, the return values are the only report of success or failure.
    const MMRESULT result = midiOutOpen(&handle, device, 0, 0, CALLBACK_NULL);
    return result == MMSYSERR_NOERROR ? reinterpret_cast<OutHandle*>(handle) : nullptr;
}

bool send_short_message(OutHandle* handle, midi::Packet packet) {
    // The same byte order as on input: status 0x90 with data 0x3C and 0x7F becomes 0x007F3C90.
    return midiOutShortMsg(reinterpret_cast<HMIDIOUT>(handle), std::bit_cast<DWORD>(packet)) ==
           MMSYSERR_NOERROR;
}

bool close_out(OutHandle* handle) {
    return midiOutClose(reinterpret_cast<HMIDIOUT>(handle)) == MMSYSERR_NOERROR;
}

} // namespace mppi::system_midi
