#include "framework/host_bank.h"

#include "framework/dsp_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/params/normalized_value.h"

#include <algorithm>
#include <stdexcept>

namespace mppi {

/// Spans a change to the programs and the load that follows it.
class HostBank::Change {
public:
    explicit Change(HostBank& bank) : bank_(bank) { ++bank_.changes_begun_; }
    ~Change() { ++bank_.changes_ended_; }

    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    HostBank& bank_;
};

HostBank::HostBank(const BankManager& bank, DspInterface& dsp) : dsp_(dsp) {
    if (bank.get_nbr_programs() == 0) {
        throw std::runtime_error("mppi::HostBank::HostBank() : The bank is empty.");
    }
    const int nbr_params = dsp.get_nbr_params();
    const int data_size = bank.use_program(0).get_data_size();
    for (int i = 0; i < bank.get_nbr_programs(); ++i) {
        programs_.emplace_back(nbr_params, data_size);
        restore_program(i, bank.use_program(i));
    }
    loading_.reserve(nbr_params, data_size);
}

void HostBank::rename_current(std::string_view name) {
    // The DSP comes first, or refresh_current() could bring the old name back.
    dsp_.set_program_name(name);
    programs_[current_].set_name(name);
}

void HostBank::set_current_value(int param, float value) {
    programs_[current_].set_value(param, value);
}

// The count goes up before the index changes, so that a fade's step that finds the new index also finds the
// new count.
void HostBank::select(int index) {
    const Change change(*this);
    ++program_changes_;
    current_ = index;
    load_current();
}

void HostBank::restore_current(const ProgramSlot& program) {
    const qrv::sys::CritSec lock(in_place_writes_);
    const Change change(*this);
    ++program_changes_;
    restore_program(current_, program);
    load_current();
}

void HostBank::restore(const BankManager& bank) {
    const qrv::sys::CritSec lock(in_place_writes_);
    const Change change(*this);
    ++program_changes_;
    for (int i = 0; i < std::min(get_nbr_programs(), bank.get_nbr_programs()); ++i) {
        restore_program(i, bank.use_program(i));
    }
    load_current();
}

bool HostBank::fade_current(const ProgramSlot& step, std::uint32_t since, const std::vector<bool>& writable) {
    const qrv::sys::CritSec lock(in_place_writes_);
    const int index = current_;
    if (program_changes_ != since) {
        return false;
    }
    const Change change(*this);
    SharedProgram& program = programs_[index];
    ProgramSlot before;
    program.copy_to(before);
    ProgramSlot after = before;
    after.set_name(step.get_name());
    std::ranges::fill(after.use_data(), 0);
    std::ranges::copy(step.use_data().first(std::min(step.get_data_size(), after.get_data_size())),
                      after.use_data().begin());
    const int nbr_values =
        std::min({after.get_nbr_params(), step.get_nbr_params(), static_cast<int>(writable.size())});
    for (int i = 0; i < nbr_values; ++i) {
        if (const auto value = limit_nrm(step.get_value(i)); value && writable[i]) {
            after.set_value(i, *value);
        }
    }
    program.store_changes(before, after);

    dsp_.set_program_name(after.get_name());
    for (int i = 0; i < nbr_values; ++i) {
        NormalizedParamInterface& param = dsp_.use_param(i);
        if (writable[i] && param.get_nrm_val() != after.get_value(i)) {
            param.set_nrm_val(after.get_value(i));
        }
    }

    if (!has_no_change_since(since)) {
        // A selection came in the middle of the step, which must not outlive it. A writer after the selection
        // keeps what it wrote.
        program.take_back(after, before);
        load_current();
        return false;
    }
    return true;
}

void HostBank::refresh_current() {
    const unsigned changes_ended = changes_ended_;
    SharedProgram& program = programs_[current_];
    ProgramSlot before;
    program.copy_to(before);

    ProgramSlot after = before;
    after.set_name(dsp_.get_program_name());
    dsp_.get_param_values(after);

    // When a change overlapped, what the DSP gave may belong to another program and would destroy this one.
    if (changes_begun_ == changes_ended) {
        program.store_changes(before, after);
    }
}

ProgramSlot HostBank::copy_current() const {
    ProgramSlot program;
    programs_[current_].copy_to(program);
    return program;
}

BankManager HostBank::copy_all() const {
    BankManager bank(get_nbr_programs());
    for (int i = 0; i < get_nbr_programs(); ++i) {
        programs_[i].copy_to(bank.use_program(i));
    }
    return bank;
}

ProgramSlot HostBank::save_current() {
    const qrv::sys::CritSec lock(in_place_writes_);
    refresh_current();
    return copy_current();
}

BankManager HostBank::save_all() {
    const qrv::sys::CritSec lock(in_place_writes_);
    refresh_current();
    return copy_all();
}

void HostBank::restore_program(int index, const ProgramSlot& program) {
    programs_[index].store(program);
    programs_[index].set_tag(program.get_tag());
}

// Two threads that loaded at once would leave the DSP with a mix of two programs, and the audio thread cannot
// wait for its turn. So a thread that finds another one loading makes that one go round again.
void HostBank::load_current() {
    if (load_requests_++ != 0) {
        return;
    }
    try {
        unsigned served = load_requests_;
        do {
            set_dsp_params_from_program(programs_[current_]);
        } while (!load_requests_.compare_exchange_strong(served, 0));
    } catch (...) {
        load_requests_ = 0;
        throw;
    }
}

void HostBank::set_dsp_params_from_program(const SharedProgram& program) {
    program.copy_to(loading_);
    dsp_.set_program_name(loading_.get_name());
    dsp_.set_param_values(loading_);
}

// An exchange that leaves the count as it is, and not a mere read: when it finds no change, any program
// change to come is ordered after the step's writes, and overwrites them.
bool HostBank::has_no_change_since(std::uint32_t since) {
    std::uint32_t expected = since;
    return program_changes_.compare_exchange_strong(expected, since);
}

} // namespace mppi
