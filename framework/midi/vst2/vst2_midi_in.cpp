/*
 * Passes the MIDI events of the host's list on to dispatch() one by one while the port is open.
 */
#include "framework/midi/vst2/vst2_midi_in.h"

namespace mppi {

int Vst2MidiIn::open() {
    open_ = true;
    return 0;
}

int Vst2MidiIn::close() {
    open_ = false;
    return 0;
}

void Vst2MidiIn::handle_events(const vst2::VstEvents& events) {
    if (!is_open()) {
        return;
    }
    // Through a pointer, because the host's array is longer than the declared one.
    const vst2::VstMidiEvent* const* list = events.events;
    for (int i = 0; i < events.numEvents; ++i) {
        if (list[i]->type == vst2::VstMidiEvent::midi_type) {
            handle_event(*list[i]);
        }
    }
}

void Vst2MidiIn::handle_event(const vst2::VstMidiEvent& event) {
    // Goes first, as it places the events that dispatch() then produces. Detune is in cents: -50
    // becomes -0.5 semitones.
    use_receiver().set_timestamp(event.deltaFrames);
    dispatch({event.midiData[0], event.midiData[1], event.midiData[2]},
             static_cast<float>(event.detune * 0.01));
}

} // namespace mppi
