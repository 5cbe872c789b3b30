#pragma once

#include "framework/midi/mci_midi_in.h"
#include "framework/midi/mci_midi_out.h"
#include "framework/midi/midi_dev_sel_dispatcher.h"

#include <memory>

namespace mppi {

/// Offers the system's MIDI devices. A port exists only while its device is the chosen one.
class MciMidiDevSelComp final : public MidiDevSelCompInterface {
public:
    int open() override { return 0; }
    void close() override;
    /// A device whose name cannot be read ends the list, with -1.
    int enum_in(int first) override;
    int enum_out(int first) override;
    int create_in(int index, MidiInInterface*& port) override;
    int create_out(int index, MidiOutInterface*& port) override;
    int release_in() override;
    int release_out() override;

private:
    template <class Port, class Interface>
    int create(std::unique_ptr<Port>& current, const Range& range, int index, Interface*& port);

    std::unique_ptr<MciMidiIn> in_;
    std::unique_ptr<MciMidiOut> out_;
};

} // namespace mppi
