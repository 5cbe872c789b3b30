#pragma once

#include "framework/midi/midi_ctrl_key.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace mppi {

struct alignas(8) MidiBinding {
    int param = -1;
    CtrlKey key{};

    bool is_set() const { return param >= 0; }
    bool operator==(const MidiBinding&) const = default;
};

/// Which controller moves which parameter, one to one.
///
/// Each binding is one atomic word in a table that never moves, so any thread reads without waiting. Writers
/// take turns: the audio thread only tries, with try_bind(); every other change waits for its turn.
class MidiBindings {
public:
    /// Replaces what the parameter and the key were bound to.
    void bind(MidiBinding binding);
    /// False, with nothing changed, when it is another writer's turn.
    bool try_bind(MidiBinding binding);
    void unbind(int param);
    void clear();

    std::optional<CtrlKey> find_key(int param) const;
    std::optional<int> find_param(CtrlKey key) const;
    /// By ascending parameter. Allocates, and waits for a turn.
    std::vector<MidiBinding> list() const;

private:
    using Slot = std::atomic<MidiBinding>;
    static_assert(Slot::is_always_lock_free);

    /// Room for every controller there is, since a settings file may name any parameter index.
    static constexpr std::size_t capacity = (midi::max_7_bit + 1) + 2 * (midi::max_14_bit + 1);

    std::span<const Slot> used_slots() const { return {slots_.data(), nbr_used_.load()}; }
    std::span<Slot> used_slots() { return {slots_.data(), nbr_used_.load()}; }
    template <class Predicate>
    std::optional<MidiBinding> find_if(Predicate matches) const;
    void store(MidiBinding binding);

    std::vector<Slot> slots_ = std::vector<Slot>(capacity);
    std::atomic<std::size_t> nbr_used_ = 0; ///< The slots from here on are free; some before may be too
    mutable std::atomic_flag writing_;
};

} // namespace mppi
