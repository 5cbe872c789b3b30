/*
 * Answers the opcodes of VST 2 by unpacking a Request into the arguments of the matching virtual
 * function and turning the result into the host's integer. It runs from AudioEffect's dispatcher
 * entry, which has already dealt with close and with missing buffers. Opcodes without a case here
 * go on to AudioEffect::dispatch().
 */
#include "framework/vst2/audio_effect_x.h"

#include <cstddef>

namespace vst2 {
namespace {

// A request carries no buffer size, so these limits are what the plug-in is told.
constexpr std::size_t effect_name_size = 31;
constexpr std::size_t long_text_size = 64;

} // namespace

std::intptr_t AudioEffectX::dispatch(const Request& request) {
    const int index = request.index;
    void* const ptr = request.ptr;
    switch (request.opcode) {
    case Opcode::process_events:
        // Without events there is nothing to pass on, but the answer is still 1.
        if (ptr != nullptr) {
            processEvents(*static_cast<const VstEvents*>(ptr));
        }
        return 1;
    case Opcode::idle:
        fxIdle();
        return 1;
    case Opcode::can_be_automated:
        return canParameterBeAutomated(index);
    case Opcode::string_to_parameter:
        // Without a text, the host asks whether typing is supported at all.
        return ptr == nullptr || string2parameter(index, request.text());
    case Opcode::get_parameter_properties:
        // Dereferencing is possible without a test because writes_into_buffer() lists this opcode,
        // as it does the two for pins below: a null `ptr` has been answered with 0 already.
        return getParameterProperties(index, *static_cast<VstParameterProperties*>(ptr));
    case Opcode::get_program_name_indexed:
        return getProgramNameIndexed(index, request.buffer(program_name_size));
    case Opcode::get_input_properties:
        return getInputProperties(index, *static_cast<VstPinProperties*>(ptr));
    case Opcode::get_output_properties:
        return getOutputProperties(index, *static_cast<VstPinProperties*>(ptr));
    case Opcode::get_plug_category:
        return static_cast<std::intptr_t>(getPlugCategory());
    case Opcode::get_effect_name:
        getEffectName(request.buffer(effect_name_size));
        return 1;
    case Opcode::get_vendor_string:
        getVendorString(request.buffer(long_text_size));
        return 1;
    case Opcode::get_product_string:
        getProductString(request.buffer(long_text_size));
        return 1;
    case Opcode::get_vendor_version:
        return getVendorVersion();
    case Opcode::vendor_specific:
        return vendorSpecific(request);
    case Opcode::can_do:
        // A null pointer arrives as an empty capability name.
        return canDo(request.text());
    case Opcode::get_tail_size:
        return getGetTailSize();
    case Opcode::keys_required:
        // Inverted, so that the 0 of a plug-in that predates the query means yes.
        return !keysRequired();
    case Opcode::get_vst_version:
        return vst_version;
    default:
        // The base class must get the rest, or its own opcodes and the editor's would go
        // unanswered.
        return AudioEffect::dispatch(request);
    }
}

} // namespace vst2
