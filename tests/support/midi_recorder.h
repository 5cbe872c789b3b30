/*
 * Turns the calls of a MIDI receiver into lines of text that a test can compare. The overrides
 * pass an event name and the values to add(), which joins them with spaces and appends the line;
 * take() hands over the lines so far and starts afresh. The overrides with a result return false,
 * whether or not they wrote a line.
 */
#pragma once

#include "framework/midi/midi_receiver_interface.h"
#include "tests/support/scripted_host.h"

#include <sstream>
#include <utility>

namespace test {

/// Writes each event down as a line, such as "note_off 3 64 0.5".
class MidiRecorder final : public mppi::MidiReceiverInterface {
public:
    /// Whether timestamps, control changes and raw messages are written down too.
    bool verbose = false;

    Lines take() { return std::exchange(lines_, {}); }

    void set_timestamp(int frames) override {
        if (verbose) {
            add("at", frames);
        }
    }
    // The unnamed arguments are left out of the line: channel 2, note 64, pitch 64.5 and velocity
    // 0.5 give "note_on 2 64 64.5 0.5".
    bool note_on(int channel, int note, float pitch, float, float velocity, bool) override {
        return add("note_on", channel, note, pitch, velocity);
    }
    bool note_off(int channel, int note, float velocity) override {
        return add("note_off", channel, note, velocity);
    }
    bool poly_pressure(int channel, int note, float pressure) override {
        return add("pressure", channel, note, pressure);
    }
    bool pitch_bend(int channel, float semitones) override { return add("bend", channel, semitones); }
    bool program_change(int channel, int word) override { return add("program", channel, word); }
    bool rpn(int channel, int number, int value) override { return add("rpn", channel, number, value); }
    bool nrpn(int channel, int number, int value) override { return add("nrpn", channel, number, value); }
    bool control_change(int channel, int controller, int value) override {
        return verbose && add("cc", channel, controller, value);
    }
    bool channel_msg(int channel, int kind, int data1, int data2) override {
        return verbose && add("raw", channel, kind, data1, data2);
    }

private:
    template <class... Args>
    bool add(const char* event, Args... args) {
        // The stream's default format shortens floats to six significant digits, so 1.0 is written
        // as "1" and a third as "0.333333".
        std::ostringstream line;
        line << event;
        ((line << ' ' << args), ...);
        lines_.push_back(line.str());
        return false;
    }

    Lines lines_;
};

} // namespace test
