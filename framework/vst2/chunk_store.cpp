/*
 * Converts the plug-in's state to bytes for the host and back. save() and load() choose the format
 * by the same test, preset first, then DSP state if there is a serializer, then bank, so both must
 * change together. Saved bytes are parked in `buffer_`, and programs are read into temporaries
 * before the bank is touched.
 */
#include "framework/vst2/chunk_store.h"

#include "framework/dsp_interface.h"
#include "framework/host_bank.h"

#include <utility>

namespace mppi {
namespace {

/// Empty when the object refuses.
std::vector<std::uint8_t> serialize(const basic::SerializableInterface& object) {
    std::vector<std::uint8_t> bytes(object.get_size());
    // A nonzero result means failure; clearing drops the partly written bytes, so that save()
    // returns an empty span.
    if (object.write(bytes) != 0) {
        bytes.clear();
    }
    return bytes;
}

} // namespace

std::span<std::uint8_t> ChunkStore::save(bool is_preset) {
    if (is_preset) {
        return keep(serialize(bank_.save_current()));
    }
    const auto* state = dsp_.get_state_serializer();
    if (state != nullptr) {
        bank_.refresh_current();
        return keep(serialize(*state));
    }
    return keep(serialize(bank_.save_all()));
}

bool ChunkStore::load(std::span<const std::uint8_t> chunk, bool is_preset) {
    if (is_preset) {
        return load_program(chunk);
    }
    auto* state = dsp_.get_state_serializer();
    return state != nullptr ? load_dsp_state(chunk, *state) : load_bank(chunk);
}

std::span<std::uint8_t> ChunkStore::keep(std::vector<std::uint8_t> bytes) {
    // The lock covers the exchange of the buffer, not the caller's reading of the returned view.
    const qrv::sys::CritSec lock(buffer_mutex_);
    buffer_ = std::move(bytes);
    return buffer_;
}

bool ChunkStore::load_program(std::span<const std::uint8_t> chunk) {
    ProgramSlot program;
    if (program.read(chunk) != 0 || !fits_dsp(program)) {
        return false;
    }
    bank_.restore_current(program);
    return true;
}

bool ChunkStore::load_bank(std::span<const std::uint8_t> chunk) {
    BankManager programs;
    if (programs.read(chunk) != 0 || programs.get_nbr_programs() == 0) {
        return false;
    }
    // All programs are checked before the bank changes: if the last of three does not fit, none is
    // taken.
    for (int i = 0; i < programs.get_nbr_programs(); ++i) {
        if (!fits_dsp(programs.use_program(i))) {
            return false;
        }
    }
    bank_.restore(programs);
    return true;
}

bool ChunkStore::load_dsp_state(std::span<const std::uint8_t> chunk, basic::SerializableInterface& state) {
    if (state.read(chunk) != 0) {
        return false;
    }
    bank_.refresh_current();
    bank_.select(bank_.get_current());
    return true;
}

// Compares the counts alone: a program with 12 values fits any DSP with 12 parameters.
bool ChunkStore::fits_dsp(const ProgramSlot& program) const {
    return program.get_nbr_params() == dsp_.get_nbr_params();
}

} // namespace mppi
