/*
 * Passes programs between threads element by element, with a separate atomic for each value and
 * byte. store() overwrites, store_changes() skips values that did not change, and take_back()
 * reverses such a write where nobody has written since. copy_to() takes a snapshot that may mix
 * old and new elements.
 */
#include "framework/shared_program.h"

#include "framework/params/normalized_value.h"
#include "framework/presets/program_slot.h"

#include <algorithm>
#include <string_view>

namespace mppi {

void SharedProgram::store(const ProgramSlot& program) {
    set_name(program.get_name());
    for (int i = 0; i < std::min(get_nbr_params(), program.get_nbr_params()); ++i) {
        set_value(i, program.get_value(i));
    }
    store_data(program);
}

void SharedProgram::store_changes(const ProgramSlot& before, const ProgramSlot& after) {
    // Compared as a string_view, since two plain pointers would compare addresses instead of text.
    if (std::string_view(after.get_name()) != before.get_name()) {
        set_name(after.get_name());
    }
    for (int i = 0; i < std::min({get_nbr_params(), before.get_nbr_params(), after.get_nbr_params()}); ++i) {
        if (after.get_value(i) != before.get_value(i)) {
            set_value(i, after.get_value(i));
        }
    }
    if (!std::ranges::equal(after.use_data(), before.use_data())) {
        store_data(after);
    }
}

// The arguments come in the reverse order of store_changes(): first what was written, then what to
// restore.
void SharedProgram::take_back(const ProgramSlot& after, const ProgramSlot& before) {
    if (std::string_view(after.get_name()) != before.get_name() &&
        std::string_view(get_name().data()) == after.get_name()) {
        set_name(before.get_name());
    }
    for (int i = 0; i < std::min({get_nbr_params(), before.get_nbr_params(), after.get_nbr_params()}); ++i) {
        float written = after.get_value(i);
        if (written != before.get_value(i)) {
            // Compares and writes in one step, so a write by another thread in between is not
            // lost. With 0.2 before and 0.7 after, a value still at 0.7 returns to 0.2, while one
            // that is now 0.5 stays.
            values_[i].compare_exchange_strong(written, before.get_value(i));
        }
    }
    for (int i = 0; i < std::min({get_data_size(), before.get_data_size(), after.get_data_size()}); ++i) {
        std::uint8_t written = after.get_data_byte(i);
        if (written != before.get_data_byte(i)) {
            data_[i].compare_exchange_strong(written, before.get_data_byte(i));
        }
    }
}

void SharedProgram::copy_to(ProgramSlot& program) const {
    program.set_name(get_name().data());
    program.set_tag(tag_);
    // The counts are set before the elements are written, since set_value() and use_data() do not
    // grow the slot.
    program.set_nbr_params(get_nbr_params());
    for (int i = 0; i < get_nbr_params(); ++i) {
        program.set_value(i, values_[i]);
    }
    program.set_data_size(get_data_size());
    std::copy(data_.begin(), data_.end(), program.use_data().begin());
}

void SharedProgram::set_value(int index, float value) {
    if (const auto limited = limit_nrm(value)) {
        values_[index] = *limited;
    }
}

void SharedProgram::store_data(const ProgramSlot& program) {
    for (int i = 0; i < get_data_size(); ++i) {
        // Bytes past the end of the program's data become 0, so no tail of an older program
        // remains.
        data_[i] = i < program.get_data_size() ? program.get_data_byte(i) : 0;
    }
}

} // namespace mppi
