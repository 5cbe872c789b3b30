#pragma once

#include "framework/presets/bank_manager.h"
#include "framework/presets/program_slot.h"
#include "framework/shared_program.h"

#include <atomic>
#include <deque>
#include <string_view>

namespace mppi {

class DspInterface;

/// The programs that the host sees, one of which is current and loaded into the DSP. Their number and size
/// never change. Any thread may call, and nothing waits; only what makes copies allocates.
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

    // Each of these then loads the current program into the DSP.
    void select(int index);
    /// The current program keeps its tag.
    void replace_current(const ProgramSlot& program);
    void restore_current(const ProgramSlot& program);
    /// Programs that `bank` lacks stay as they are; those that it has too many are left out.
    void restore(const BankManager& bank);

    /// Brings the current program up to date with what the DSP has changed by itself.
    void refresh_current();
    ProgramSlot copy_current() const;
    BankManager copy_all() const;

private:
    class Change;

    void restore_program(int index, const ProgramSlot& program);
    void load_current();
    void set_dsp_params_from_program(const SharedProgram& program);

    DspInterface& dsp_;
    std::deque<SharedProgram> programs_;
    std::atomic<int> current_ = 0;

    /// While they differ, the DSP may hold something other than the current program.
    std::atomic<unsigned> changes_begun_ = 0;
    std::atomic<unsigned> changes_ended_ = 0;

    /// The thread that raises it from 0 does the loading, for the others too, and alone uses `loading_`.
    std::atomic<unsigned> load_requests_ = 0;
    ProgramSlot loading_;
};

} // namespace mppi
