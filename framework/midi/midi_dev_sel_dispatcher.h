#pragma once

#include "framework/midi/midi_dev_selector_interface.h"

#include <vector>

namespace mppi {

class MidiDevSelDispatcher;

/// A back end of the device selection: it lists its devices and owns their ports. Indices are those of the
/// selection's lists, and results are 0 or a negative code.
class MidiDevSelCompInterface {
public:
    virtual ~MidiDevSelCompInterface() = default;

    virtual int open() = 0;
    virtual void close() = 0;
    virtual void in_selected() {}
    virtual void out_selected() {}
    /// Appends its devices to the owner's list, where the first gets the index `first`.
    virtual int enum_in(int first) = 0;
    virtual int enum_out(int first) = 0;
    /// Leaves `port` alone when the device is not one of its own.
    virtual int create_in(int index, MidiInInterface*& port) = 0;
    virtual int create_out(int index, MidiOutInterface*& port) = 0;
    /// The choice fell on another back end's device, or on none.
    virtual int release_in() { return 0; }
    virtual int release_out() { return 0; }

protected:
    /// This back end's stretch of a list.
    struct Range {
        int first = MidiDevSelectorInterface::no_device;
        int count = 0;

        bool holds(int index) const { return index >= first && index < first + count; }
    };

    MidiDevSelDispatcher& use_owner() const { return *owner_; }
    const Range& get_in_range() const { return in_range_; }
    const Range& get_out_range() const { return out_range_; }

private:
    friend class MidiDevSelDispatcher;

    MidiDevSelDispatcher* owner_ = nullptr;
    Range in_range_;
    Range out_range_;
};

/// The device selection over several back ends, whose devices follow each other in the order of adding.
class MidiDevSelDispatcher final : public MidiDevSelectorInterface {
public:
    /// The back end is not owned.
    void add_component(MidiDevSelCompInterface& component);

    int open() override;
    void close() override;
    bool is_open() const { return open_; }

private:
    void in_selected() override;
    void out_selected() override;
    int enum_in() override;
    int enum_out() override;
    int create_in(int index, MidiInInterface*& port) override;
    int create_out(int index, MidiOutInterface*& port) override;

    /// Runs `step` on each back end until one fails, and returns that result.
    template <class Step>
    int until_failure(Step step);

    std::vector<MidiDevSelCompInterface*> components_;
    bool open_ = false;
};

} // namespace mppi
