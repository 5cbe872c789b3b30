/*
 * Receives the host's C calls on an AEffect record and turns them into virtual calls on the
 * plug-in object. The constructor puts static entries into the record; apart from the accumulating
 * one, which does nothing, they go through enter(), which finds the object by the record's
 * `object` pointer. Dispatcher calls are packed into a Request and go to the virtual dispatch(),
 * so a derived class sees an opcode first and passes on what it does not know; what is left here
 * goes to the editor, if there is one. admit_host() has to run before any of this reaches the
 * object, and shut_out_host() before the object is taken apart.
 */
#include "framework/vst2/audio_effect.h"

#include "foundation/fpu_round_guard.h"
#include "framework/contain_exceptions.h"

#include <atomic>
#include <type_traits>
#include <utility>

namespace vst2 {
namespace {

/// What every entry does around its `action`.
template <class Action, class Result = std::invoke_result_t<Action, AudioEffect&>>
Result enter(AEffect* effect, Action&& action) {
    // admit_host() stored an AudioEffect pointer, so casting back to exactly that type is right
    // whatever the derived class is. The access is atomic because the host may call on one thread
    // while another admits it or shuts it out.
    auto* plugin = static_cast<AudioEffect*>(std::atomic_ref(effect->object).load());
    if (plugin == nullptr) {
        // A value-initialised result is 0 for the dispatcher and for getParameter, and nothing at
        // all for the void entries.
        return Result();
    }
    // Declared before the call, so that it lasts until the action has returned or its exception
    // has been caught.
    const FpuRoundGuard rounding;
    return mppi::contain_exceptions([&] { return action(*plugin); });
}

/// Whether the opcode answers in the host's buffer at `ptr`, so that without one it can only fail.
bool writes_into_buffer(Opcode opcode) {
    // The list also holds opcodes that AudioEffectX handles, because some handlers there and here
    // dereference `ptr` without a test. A new opcode that writes through `ptr` belongs here too.
    // Those that read from it, such as set_chunk, deal with null themselves.
    switch (opcode) {
    case Opcode::get_program_name:
    case Opcode::get_param_label:
    case Opcode::get_param_display:
    case Opcode::get_param_name:
    case Opcode::editor_get_rect:
    case Opcode::get_chunk:
    case Opcode::get_program_name_indexed:
    case Opcode::get_input_properties:
    case Opcode::get_output_properties:
    case Opcode::get_effect_name:
    case Opcode::get_vendor_string:
    case Opcode::get_product_string:
    case Opcode::get_parameter_properties:
        return true;
    default:
        return false;
    }
}

void process_replacing_entry(AEffect* effect, float** inputs, float** outputs, std::int32_t frames) {
    enter(effect, [&](AudioEffect& plugin) { plugin.processReplacing(inputs, outputs, frames); });
}

// VST 2.4 has given up accumulating, but the entry must be there to be called.
void process_entry(AEffect* /*effect*/, float** /*inputs*/, float** /*outputs*/, std::int32_t /*frames*/) {}

void set_parameter_entry(AEffect* effect, std::int32_t index, float value) {
    enter(effect, [&](AudioEffect& plugin) { plugin.setParameter(index, value); });
}

float get_parameter_entry(AEffect* effect, std::int32_t index) {
    return enter(effect, [&](AudioEffect& plugin) { return plugin.getParameter(index); });
}

} // namespace

// The record lives in the shared HostLink, not in this object, so its address holds for as long as
// anyone keeps a share. The object itself is not published here: its virtual functions are not all
// in place until the derived constructors have run.
AudioEffect::AudioEffect(HostCallback callback, int nbr_programs, int nbr_params)
    : host_(std::make_shared<HostLink>(callback)) {
    AEffect& record = host_->record();
    record.dispatcher = dispatcher_entry;
    record.process = process_entry;
    record.processReplacing = process_replacing_entry;
    record.setParameter = set_parameter_entry;
    record.getParameter = get_parameter_entry;
    record.numPrograms = nbr_programs;
    record.numParams = nbr_params;
}

// Call this once the derived object can take any call, since an entry may arrive on another thread
// right after the store.
void AudioEffect::admit_host() {
    std::atomic_ref(getAeffect()->object).store(this);
}

// Call this while the derived parts still exist: later, a virtual call from an entry would meet
// destroyed members or a pure function. It turns away calls that load the pointer from now on and
// does not wait for one that is already running.
void AudioEffect::shut_out_host() {
    std::atomic_ref(getAeffect()->object).store(nullptr);
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> editor) {
    editor_ = std::move(editor);
    getAeffect()->flags |= AEffect::has_editor;
}

std::intptr_t AudioEffect::dispatcher_entry(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                            std::intptr_t value, void* ptr, float opt) {
    // An opcode number that is unknown matches no case further on and falls through to the default
    // branches.
    const Request request{static_cast<Opcode>(opcode), index, value, ptr, opt};
    return enter(effect, [&](AudioEffect& plugin) -> std::intptr_t {
        // Handled before dispatch(), so that no override gets to see it. After the delete, neither
        // the object nor `effect` may be touched, because the record can go with the last share of
        // the HostLink; hence the immediate return.
        if (request.opcode == Opcode::close) {
            delete &plugin;
            return 1;
        }
        // With a null `ptr`, get_chunk for example ends here with 0, before getChunk() has built
        // anything.
        if (request.ptr == nullptr && writes_into_buffer(request.opcode)) {
            return 0;
        }
        return plugin.dispatch(request);
    });
}

std::intptr_t AudioEffect::dispatch(const Request& request) {
    switch (request.opcode) {
    case Opcode::set_program:
        // Compared at full width, before the cast to int could wrap a large value into the range.
        // With 8 programs, 0 to 7 pass, while -1 and 8 are ignored.
        if (request.value >= 0 && request.value < getAeffect()->numPrograms) {
            setProgram(static_cast<int>(request.value));
        }
        return 0;
    case Opcode::get_program:
        return getProgram();
    case Opcode::set_program_name:
        // A null pointer gives no name and leaves the program's; "" is a name, an empty one.
        if (request.ptr != nullptr) {
            setProgramName(request.text());
        }
        return 0;
    case Opcode::get_program_name:
        getProgramName(request.buffer(program_name_size));
        return 0;
    case Opcode::get_param_label:
        getParameterLabel(request.index, request.buffer(short_text_size));
        return 0;
    case Opcode::get_param_display:
        getParameterDisplay(request.index, request.buffer(short_text_size));
        return 0;
    case Opcode::get_param_name:
        getParameterName(request.index, request.buffer(short_text_size));
        return 0;
    case Opcode::set_sample_rate:
        setSampleRate(request.opt);
        return 0;
    case Opcode::mains_changed:
        request.value == 0 ? suspend() : resume();
        return 0;
    case Opcode::identify:
        return identity;
    case Opcode::get_chunk:
        return hand_out_chunk(request);
    case Opcode::set_chunk:
        return take_chunk(request);
    default:
        return editor_ ? dispatch_to_editor(request) : 0;
    }
}

// The caller has made sure that `editor_` is set.
std::intptr_t AudioEffect::dispatch_to_editor(const Request& request) {
    switch (request.opcode) {
    case Opcode::editor_get_rect: {
        auto** rect = static_cast<ERect**>(request.ptr);
        // This is what the host finds when the editor throws.
        *rect = nullptr;
        *rect = &editor_->getRect();
        return 1;
    }
    case Opcode::editor_open:
        return editor_->open(request.ptr);
    case Opcode::editor_close:
        editor_->close();
        return 0;
    case Opcode::editor_idle:
        editor_->idle();
        return 0;
    default:
        return 0;
    }
}

std::intptr_t AudioEffect::hand_out_chunk(const Request& request) {
    // The host receives the address of the bytes, not a copy, and their number as the answer. An
    // empty chunk leaves the host's pointer as it was and answers 0.
    const auto chunk = getChunk(request.index != 0);
    if (!chunk.empty()) {
        *static_cast<void**>(request.ptr) = chunk.data();
    }
    return std::ssize(chunk);
}

bool AudioEffect::take_chunk(const Request& request) {
    // `value` is the length in bytes. A negative one must stop here, since the span's size is
    // unsigned and -1 would become an enormous length.
    if (request.ptr == nullptr || request.value <= 0) {
        return false;
    }
    const std::span chunk(static_cast<const std::uint8_t*>(request.ptr), request.value);
    return setChunk(chunk, request.index != 0);
}

} // namespace vst2
