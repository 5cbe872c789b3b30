#pragma once

#include "foundation/mutex.h"
#include "framework/presets/bank_manager.h"
#include "framework/presets/program_slot.h"
#include "framework/shared_program.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace mppi {

class DspInterface;

/// The programs that the host sees, one of which is current and loaded into the DSP. Their number and size
/// never change. Any thread may call, and nothing waits but where said; only what makes copies allocates.
class HostBank {
public:
    /// Throws std::runtime_error for an empty bank. Loads nothing into the DSP yet.
    HostBank(const BankManager& bank, DspInterface& dsp);

    int get_nbr_programs() const { return static_cast<int>(programs_.size()); }
    bool has_program(int index) const { return index >= 0 && index < get_nbr_programs(); }
    int get_current() const { return current_; }
    SharedName::Text get_name(int index) const { return programs_[index].get_name(); }

    /// Also tells the DSP.
    void rename_current(std::string_view name);
    /// Records a value that the DSP's parameter has just been given.
    void set_current_value(int param, float value);

    /// Counts the calls of select(), restore_current() and restore(): the program changes, which end fades.
    std::uint32_t get_program_changes() const { return program_changes_; }

    // Each of these then loads the current program into the DSP.
    void select(int index);
    /// Not for the audio thread, as it waits for a fade's step.
    void restore_current(const ProgramSlot& program);
    /// Programs that `bank` lacks stay as they are; those that it has too many are left out. Not for the
    /// audio thread, as it waits for a fade's step.
    void restore(const BankManager& bank);

    /// A step of a fade that began after `since` program changes: the current program takes the name and the
    /// data of `step` and the values that `writable` allows, and the DSP the name and those values. When a
    /// program change comes first or overlaps, returns false and leaves both as the program change and any
    /// writer after it left them. Not for the audio thread, as it waits for a chunk that is being loaded.
    bool fade_current(const ProgramSlot& step, std::uint32_t since, const std::vector<bool>& writable);

    /// Brings the current program up to date with what the DSP has changed by itself.
    void refresh_current();
    ProgramSlot copy_current() const;
    BankManager copy_all() const;
    /// Each of these refreshes the current program first. They give what a load or a fade's step left whole,
    /// never a part of it, and so are not for the audio thread, as they wait for one.
    ProgramSlot save_current();
    BankManager save_all();

private:
    class Change;

    void restore_program(int index, const ProgramSlot& program);
    void load_current();
    void set_dsp_params_from_program(const SharedProgram& program);
    bool has_no_change_since(std::uint32_t since);

    DspInterface& dsp_;
    std::deque<SharedProgram> programs_;
    std::atomic<int> current_ = 0;

    /// While they differ, the DSP may hold something other than the current program.
    std::atomic<unsigned> changes_begun_ = 0;
    std::atomic<unsigned> changes_ended_ = 0;

    /// Raised before a program change touches anything, so that a fade's step can tell that it came too late.
    std::atomic<std::uint32_t> program_changes_ = 0;
    /// Keeps the loading of a chunk, a fade's step and the saving of a chunk apart, since the first two write
    /// the programs in place: a step could not tell the chunk's values from its own, and a save could take
    /// a part of either. A selection does not need it: it writes no program, and may come on the audio
    /// thread.
    qrv::sys::Mutex in_place_writes_;

    /// The thread that raises it from 0 does the loading, for the others too, and alone uses `loading_`.
    std::atomic<unsigned> load_requests_ = 0;
    ProgramSlot loading_;
};

} // namespace mppi
