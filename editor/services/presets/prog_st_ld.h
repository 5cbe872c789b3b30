#pragma once

#include "framework/presets/program_slot.h"
#include "framework/program_fade.h"

namespace mppi {

class BankManager;
class DspInterface;
class HostGuiInterface;

/// Moves sounds between the DSP and the editor's memories. A product says how two of them mix.
class ProgStLdInterface {
public:
    virtual ~ProgStLdInterface() = default;

    // None of the three is owned.
    void set_bank(BankManager* bank) { bank_ = bank; }
    void set_host(HostGuiInterface* host) { host_ = host; }
    void set_dsp(DspInterface* dsp) { dsp_ = dsp; }
    BankManager* get_bank() const { return bank_; }
    DspInterface* get_dsp() const { return dsp_; }

    /// The sound as it is now, with its name.
    ProgramSlot capture_current() const;
    ProgramSlot load_program(int index) const;
    /// Also hands the memories to the plug-in.
    void store_program(int index, const ProgramSlot& program);

    /// What morph() needs to follow a fade that begins now, before its first sound is captured. From now on
    /// the fade holds every parameter against the host and MIDI, until end_fade().
    ProgramFade begin_fade();
    /// Gives the host back what the fade still holds.
    void end_fade(ProgramFade& fade);
    /// Plays the sound at `position` between `from` (0) and `to` (1) in the parameters that the fade still
    /// moves, and tells the host. Plays nothing, and returns false, once a program change has ended the fade.
    bool morph(const ProgramSlot& from, const ProgramSlot& to, double position, ProgramFade& fade);
    /// Gives the program straight to the DSP, unknown to the host and whoever holds the parameters.
    void apply_to_dsp(const ProgramSlot& program);

protected:
    /// Fills the values and the data of `target`.
    virtual void do_morph(ProgramSlot& target, const ProgramSlot& from, const ProgramSlot& to,
                          double position) = 0;

private:
    BankManager* bank_ = nullptr;
    HostGuiInterface* host_ = nullptr;
    DspInterface* dsp_ = nullptr;
};

/// Normalized values move in a straight line; stepped ones and the opaque data are the target's at once.
/// A parameter that is not part of programs gets 0.
class ProgStLdDefault : public ProgStLdInterface {
protected:
    void do_morph(ProgramSlot& target, const ProgramSlot& from, const ProgramSlot& to,
                  double position) override;
};

} // namespace mppi
