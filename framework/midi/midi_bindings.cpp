/*
 * Keeps a table of bindings that readers scan slot by slot while writers exclude each other
 * through one flag. Changes replace whole slots in place, and removed bindings leave blanks that
 * store() fills again before it takes a new slot at the end.
 */
#include "framework/midi/midi_bindings.h"

#include "foundation/thread_mgr.h"

#include <algorithm>

namespace mppi {

namespace {

/// Waits for a writer's turn and holds it until the end of its scope.
class Turn {
public:
    explicit Turn(std::atomic_flag& writing) : writing_(writing) {
        // test_and_set() returns the old value, so the loop ends for the one thread that found the
        // flag clear.
        while (writing_.test_and_set()) {
            qrv::sys::ThreadMgr::yield();
        }
    }
    ~Turn() { writing_.clear(); }

    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    std::atomic_flag& writing_;
};

} // namespace

void MidiBindings::bind(MidiBinding binding) {
    const Turn turn(writing_);
    store(binding);
}

bool MidiBindings::try_bind(MidiBinding binding) {
    if (writing_.test_and_set()) {
        return false;
    }
    store(binding);
    writing_.clear();
    return true;
}

void MidiBindings::unbind(int param) {
    const Turn turn(writing_);
    for (Slot& slot : used_slots()) {
        if (slot.load().param == param) {
            // Blanked where it stands: moving later slots up could make a reader miss one of them.
            slot = MidiBinding{};
        }
    }
}

void MidiBindings::clear() {
    const Turn turn(writing_);
    // The slots keep their contents but now lie beyond the count, and store() overwrites each
    // before counting it again.
    nbr_used_ = 0;
}

template <class Predicate>
std::optional<MidiBinding> MidiBindings::find_if(Predicate matches) const {
    // Each slot is loaded once into a copy, so the test and the result agree even if a writer
    // replaces the slot meanwhile.
    for (const MidiBinding binding : used_slots()) {
        if (binding.is_set() && matches(binding)) {
            return binding;
        }
    }
    return std::nullopt;
}

std::optional<CtrlKey> MidiBindings::find_key(int param) const {
    const auto found = find_if([param](MidiBinding binding) { return binding.param == param; });
    return found ? std::optional(found->key) : std::nullopt;
}

std::optional<int> MidiBindings::find_param(CtrlKey key) const {
    const auto found = find_if([key](MidiBinding binding) { return binding.key == key; });
    return found ? std::optional(found->param) : std::nullopt;
}

std::vector<MidiBinding> MidiBindings::list() const {
    std::vector<MidiBinding> bindings;
    {
        // Or a controller that is being learned could be listed for both its old and its new parameter.
        const Turn turn(writing_);
        const auto slots = used_slots();
        bindings.assign(slots.begin(), slots.end());
    }
    // Works on the copy after the turn has ended, so filtering and sorting hold up no writer.
    std::erase_if(bindings, [](MidiBinding binding) { return !binding.is_set(); });
    std::ranges::sort(bindings, {}, &MidiBinding::param);
    return bindings;
}

void MidiBindings::store(MidiBinding binding) {
    // The parameter keeps its slot, so that a reader never finds it unbound in between.
    Slot* place = nullptr;
    // With parameter 3 on CC 7 in slot 0 and parameter 5 on CC 9 in slot 1, binding 3 to CC 9
    // blanks slot 1 and then rewrites slot 0.
    for (Slot& slot : used_slots()) {
        const MidiBinding old = slot;
        if (old.param == binding.param) {
            place = &slot;
        } else if (!old.is_set() || old.key == binding.key) {
            slot = MidiBinding{};
            place = place != nullptr ? place : &slot;
        }
    }
    if (place != nullptr) {
        *place = binding;
    } else if (nbr_used_ < capacity) {
        // Filled before it is counted, since readers look only below the count.
        slots_[nbr_used_] = binding;
        ++nbr_used_;
    }
}

} // namespace mppi
