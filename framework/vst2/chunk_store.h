#pragma once

#include "foundation/mutex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace basic {
class SerializableInterface;
}

namespace mppi {

class DspInterface;
class HostBank;
class ProgramSlot;

/// The plug-in's state as the bytes that a host stores: the current program when `is_preset`, otherwise the
/// whole bank, or the DSP's own state if it has a serializer. Any thread but the audio thread.
class ChunkStore {
public:
    ChunkStore(HostBank& bank, DspInterface& dsp) : bank_(bank), dsp_(dsp) {}

    /// The bytes stay valid until the next save() or free_buffer().
    std::span<std::uint8_t> save(bool is_preset);
    void free_buffer() { keep({}); }

    /// Loads the chunk into the bank and the DSP. One that is damaged, or made for another set of parameters,
    /// is refused and changes nothing.
    bool load(std::span<const std::uint8_t> chunk, bool is_preset);

private:
    std::span<std::uint8_t> keep(std::vector<std::uint8_t> bytes);
    bool load_program(std::span<const std::uint8_t> chunk);
    bool load_bank(std::span<const std::uint8_t> chunk);
    bool load_dsp_state(std::span<const std::uint8_t> chunk, basic::SerializableInterface& state);
    bool fits_dsp(const ProgramSlot& program) const;

    HostBank& bank_;
    DspInterface& dsp_;
    qrv::sys::Mutex buffer_mutex_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace mppi
