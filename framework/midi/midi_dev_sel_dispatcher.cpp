/*
 * Makes several back ends look like one device selection by giving each a stretch of the common
 * index range. Listing derives the stretches from how far each back end lengthens the list, and
 * creating a port or announcing a choice uses them to find the back end that an index belongs to.
 */
#include "framework/midi/midi_dev_sel_dispatcher.h"

namespace mppi {

template <class Step>
int MidiDevSelDispatcher::until_failure(Step step) {
    for (MidiDevSelCompInterface* component : components_) {
        if (const int result = step(*component); result != 0) {
            return result;
        }
    }
    return 0;
}

void MidiDevSelDispatcher::add_component(MidiDevSelCompInterface& component) {
    components_.push_back(&component);
    component.owner_ = this;
}

int MidiDevSelDispatcher::open() {
    // After a failure the back ends already opened stay open until close(), which goes through all
    // of them, opened or not.
    const int result = until_failure([](MidiDevSelCompInterface& component) { return component.open(); });
    open_ = result == 0;
    return result;
}

void MidiDevSelDispatcher::close() {
    // First, because the back ends delete their ports.
    forget_devices();
    for (MidiDevSelCompInterface* component : components_) {
        component->close();
        // An empty stretch holds no index, so the back end no longer answers for a list that is
        // gone.
        component->in_range_ = {};
        component->out_range_ = {};
    }
    open_ = false;
}

void MidiDevSelDispatcher::in_selected() {
    for (MidiDevSelCompInterface* component : components_) {
        if (component->in_range_.holds(get_sel_in())) {
            component->in_selected();
        }
    }
}

void MidiDevSelDispatcher::out_selected() {
    for (MidiDevSelCompInterface* component : components_) {
        if (component->out_range_.holds(get_sel_out())) {
            component->out_selected();
        }
    }
}

// A back end that fails half way keeps the devices that it did list: they are in the menu, and must work.
int MidiDevSelDispatcher::enum_in() {
    return until_failure([this](MidiDevSelCompInterface& component) {
        const int first = get_nbr_in();
        const int result = component.enum_in(first);
        // With 2 inputs listed before and 3 added by this back end, the stretch is {2, 3} and
        // holds the indices 2 to 4.
        component.in_range_ = {first, get_nbr_in() - first};
        return result;
    });
}

int MidiDevSelDispatcher::enum_out() {
    return until_failure([this](MidiDevSelCompInterface& component) {
        const int first = get_nbr_out();
        const int result = component.enum_out(first);
        component.out_range_ = {first, get_nbr_out() - first};
        return result;
    });
}

int MidiDevSelDispatcher::create_in(int index, MidiInInterface*& port) {
    port = nullptr;
    return until_failure([&](MidiDevSelCompInterface& component) {
        // Back ends are asked in the order of adding, so one that fails to release stops the run
        // before a later one creates its port. An index in no stretch makes them all release, and
        // `port` stays null.
        return component.in_range_.holds(index) ? component.create_in(index, port) : component.release_in();
    });
}

int MidiDevSelDispatcher::create_out(int index, MidiOutInterface*& port) {
    port = nullptr;
    return until_failure([&](MidiDevSelCompInterface& component) {
        return component.out_range_.holds(index) ? component.create_out(index, port)
                                                 : component.release_out();
    });
}

} // namespace mppi
