#include "framework/midi/mci_midi_dev_sel_comp.h"

#include <exception>

namespace mppi {

namespace {

int list_devices(int count, std::optional<std::string> (*get_name)(int), MidiDevSelectorInterface& selector,
                 void (MidiDevSelectorInterface::*add_entry)(const MidiDevSelectorInterface::DevInfo&)) {
    for (int device = 0; device < count; ++device) {
        const std::optional<std::string> name = get_name(device);
        if (!name) {
            return -1;
        }
        (selector.*add_entry)({*name});
    }
    return 0;
}

} // namespace

void MciMidiDevSelComp::close() {
    release_in();
    release_out();
}

int MciMidiDevSelComp::enum_in(int /*first*/) {
    return list_devices(system_midi::count_inputs(), system_midi::get_input_name, use_owner(),
                        &MidiDevSelectorInterface::add_in_entry);
}

int MciMidiDevSelComp::enum_out(int /*first*/) {
    return list_devices(system_midi::count_outputs(), system_midi::get_output_name, use_owner(),
                        &MidiDevSelectorInterface::add_out_entry);
}

template <class Port, class Interface>
int MciMidiDevSelComp::create(std::unique_ptr<Port>& current, const Range& range, int index,
                              Interface*& port) {
    current.reset();
    if (!range.holds(index)) {
        return 0;
    }
    try {
        current = std::make_unique<Port>(index - range.first);
        current->set_midi_mgr(*use_owner().get_midi_mgr());
        if (const int result = current->init(); result != 0) {
            return result;
        }
    } catch (const std::exception&) {
        current.reset();
        return -1;
    }
    port = current.get();
    return 0;
}

int MciMidiDevSelComp::create_in(int index, MidiInInterface*& port) {
    return create(in_, get_in_range(), index, port);
}

int MciMidiDevSelComp::create_out(int index, MidiOutInterface*& port) {
    return create(out_, get_out_range(), index, port);
}

int MciMidiDevSelComp::release_in() {
    in_.reset();
    return 0;
}

int MciMidiDevSelComp::release_out() {
    out_.reset();
    return 0;
}

} // namespace mppi
