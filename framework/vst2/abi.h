/*
 * Lays out the memory and the numbers that host and plug-in exchange. The host works through the
 * function pointers in AEffect, with an Opcode for its dispatcher, and the plug-in calls back with
 * a HostOpcode; the other records travel behind the `ptr` argument or the result of such calls.
 * The assertions after the records stop the build when a field moves.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The binary interface between a 64-bit VST 2 host and its plug-ins: the records, and those opcodes and flags
// that this plug-in uses. Hosts rely on every size, offset and number here.
namespace vst2 {

/// What the host asks of the plug-in's dispatcher.
enum class Opcode : std::int32_t {
    // The numbers are written out because the list has gaps, such as 9 and 16 to 18; leaving an
    // entry out must not shift those after it.
    open = 0,
    close = 1,
    set_program = 2,
    get_program = 3,
    set_program_name = 4,
    get_program_name = 5,
    get_param_label = 6,
    get_param_display = 7,
    get_param_name = 8,
    set_sample_rate = 10,
    set_block_size = 11,
    mains_changed = 12,
    editor_get_rect = 13,
    editor_open = 14,
    editor_close = 15,
    editor_idle = 19,
    identify = 22,
    // The pair by which a host saves and restores state as opaque bytes, for a plug-in that sets
    // AEffect::programs_are_chunks.
    get_chunk = 23,
    set_chunk = 24,
    process_events = 25,
    can_be_automated = 26,
    string_to_parameter = 27,
    get_program_name_indexed = 29,
    get_input_properties = 33,
    get_output_properties = 34,
    get_plug_category = 35,
    get_effect_name = 45,
    get_vendor_string = 47,
    get_product_string = 48,
    get_vendor_version = 49,
    vendor_specific = 50,
    can_do = 51,
    get_tail_size = 52,
    idle = 53,
    get_parameter_properties = 56,
    keys_required = 57,
    get_vst_version = 58,
};

/// What the plug-in asks of the host's callback.
enum class HostOpcode : std::int32_t {
    // Names that occur in both enums have different numbers: process_events is 25 towards the
    // plug-in and 8 towards the host. Both calls take a plain std::int32_t, so once cast, a mix-up
    // compiles.
    automate = 0,
    version = 1,
    pin_connected = 4,
    // The result carries the address of a VstTimeInfo, or 0 when the host has none to give.
    get_time = 7,
    process_events = 8,
    get_parameter_quantization = 12,
    size_window = 15,
    get_vendor_string = 32,
    get_product_string = 33,
    can_do = 37,
    get_directory = 41,
    update_display = 42,
    // Brackets the automate calls of one gesture on a parameter, so each begin_edit needs its
    // end_edit.
    begin_edit = 43,
    end_edit = 44,
};

enum class PlugCategory : std::int32_t { unknown = 0, effect = 1, synth = 2, analysis = 3 };

// The answer to Opcode::get_vst_version, for version 2.4.
inline constexpr std::int32_t vst_version = 2400;
/// The answer to Opcode::identify.
inline constexpr std::int32_t identity = 0x4E764566;

// Declared ahead because the function types take an AEffect pointer and AEffect in turn holds such
// functions.
struct AEffect;

/// The plug-in's dispatcher and the host's callback have the same signature.
using Dispatcher = std::intptr_t (*)(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                     std::intptr_t value, void* ptr, float opt);
using HostCallback = Dispatcher;
using ProcessEntry = void (*)(AEffect* effect, float** inputs, float** outputs, std::int32_t frames);

/// A plug-in instance as the host sees it.
struct AEffect {
    // Single bits, to be combined with "or": an instrument with an editor, chunks and replacing
    // output has 0x131.
    static constexpr std::int32_t has_editor = 0x1;
    static constexpr std::int32_t can_replace = 0x10;
    static constexpr std::int32_t programs_are_chunks = 0x20;
    static constexpr std::int32_t is_synth = 0x100;

    // Four bytes of padding follow, which put the 8-byte dispatcher pointer at 8.
    std::int32_t magic = 0x56737450;
    Dispatcher dispatcher = nullptr;
    /// Adds to the outputs.
    ProcessEntry process = nullptr;
    // The value is normalized, from 0 to 1, in both directions.
    void (*setParameter)(AEffect* effect, std::int32_t index, float value) = nullptr;
    float (*getParameter)(AEffect* effect, std::int32_t index) = nullptr;
    std::int32_t numPrograms = 0;
    // Bounds the index that the host passes to setParameter and getParameter.
    std::int32_t numParams = 0;
    std::int32_t numInputs = 0;
    std::int32_t numOutputs = 0;
    // At 56, with four bytes of padding behind it, so that the pointer-sized fields for the host
    // start at 64.
    std::int32_t flags = 0;
    std::intptr_t reservedForHost[2] = {};
    std::int32_t initialDelay = 0;
    std::int32_t unused[2] = {};
    float alwaysOne = 1;
    /// The plug-in's own pointer.
    void* object = nullptr;
    void* user = nullptr;
    std::int32_t uniqueID = 0;
    std::int32_t version = 1;
    // Overwrites the outputs where `process` adds to them; can_replace tells the host that it is
    // there.
    ProcessEntry processReplacing = nullptr;
    // Declared without a signature, as only its eight bytes matter to the layout.
    void* processDouble = nullptr;
    char reserved[56] = {};
};
// Pointers of 4 bytes would move nearly every field, so a 32-bit build stops here.
static_assert(sizeof(AEffect) == 192 && offsetof(AEffect, dispatcher) == 8 &&
              offsetof(AEffect, process) == 16 && offsetof(AEffect, setParameter) == 24 &&
              offsetof(AEffect, getParameter) == 32 && offsetof(AEffect, numPrograms) == 40 &&
              offsetof(AEffect, numParams) == 44 && offsetof(AEffect, numInputs) == 48 &&
              offsetof(AEffect, numOutputs) == 52 && offsetof(AEffect, flags) == 56 &&
              offsetof(AEffect, reservedForHost) == 64 && offsetof(AEffect, initialDelay) == 80 &&
              offsetof(AEffect, alwaysOne) == 92 && offsetof(AEffect, object) == 96 &&
              offsetof(AEffect, user) == 104 && offsetof(AEffect, uniqueID) == 112 &&
              offsetof(AEffect, version) == 116 && offsetof(AEffect, processReplacing) == 120 &&
              offsetof(AEffect, processDouble) == 128 && offsetof(AEffect, reserved) == 136);

// Filled in by the host. Test `flags` for tempo_valid before using `tempo`.
struct VstTimeInfo {
    /// In `flags`, and in the filter of HostOpcode::get_time.
    static constexpr std::int32_t tempo_valid = 0x400;

    double samplePosition;
    double sampleRate;
    // Covers fields that go unread: 16 + 16 puts `tempo` at 32.
    char unusedBeforeTempo[16];
    /// In beats per minute.
    double tempo;
    // 40 + 44 puts `flags` at 84.
    char unusedAfterTempo[44];
    std::int32_t flags;
};
static_assert(sizeof(VstTimeInfo) == 88 && offsetof(VstTimeInfo, sampleRate) == 8 &&
              offsetof(VstTimeInfo, tempo) == 32 && offsetof(VstTimeInfo, flags) == 84);

// Top comes before left, and the fields have 16 bits, unlike a Windows RECT. The host receives a
// pointer to it from editor_get_rect, so the record must outlive that call.
struct ERect {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};
static_assert(sizeof(ERect) == 8 && offsetof(ERect, left) == 2 && offsetof(ERect, bottom) == 4 &&
              offsetof(ERect, right) == 6);

// Describes one input or output, chosen by the index of get_input_properties or
// get_output_properties.
struct VstPinProperties {
    static constexpr std::int32_t is_active = 1;
    static constexpr std::int32_t is_stereo = 2;

    char label[64];
    std::int32_t flags;
    std::int32_t arrangement;
    char shortLabel[8];
    char reserved[48];
};
static_assert(sizeof(VstPinProperties) == 128 && offsetof(VstPinProperties, flags) == 64 &&
              offsetof(VstPinProperties, arrangement) == 68 && offsetof(VstPinProperties, shortLabel) == 72 &&
              offsetof(VstPinProperties, reserved) == 80);

// The flags tell which fields count: minInteger and maxInteger have a meaning only with
// uses_integer_range.
struct VstParameterProperties {
    static constexpr std::int32_t is_switch = 1;
    static constexpr std::int32_t uses_integer_range = 2;
    static constexpr std::int32_t can_ramp = 64;

    float stepFloat;
    float smallStepFloat;
    float largeStepFloat;
    char label[64];
    std::int32_t flags;
    std::int32_t minInteger;
    std::int32_t maxInteger;
    std::int32_t stepInteger;
    std::int32_t largeStepInteger;
    char shortLabel[8];
    // Four 16-bit fields fill 104 to 112, so categoryLabel follows without padding.
    std::int16_t displayIndex;
    std::int16_t category;
    std::int16_t categorySize;
    std::int16_t reserved;
    char categoryLabel[24];
    char future[16];
};
static_assert(sizeof(VstParameterProperties) == 152 && offsetof(VstParameterProperties, label) == 12 &&
              offsetof(VstParameterProperties, flags) == 76 &&
              offsetof(VstParameterProperties, minInteger) == 80 &&
              offsetof(VstParameterProperties, maxInteger) == 84 &&
              offsetof(VstParameterProperties, stepInteger) == 88 &&
              offsetof(VstParameterProperties, shortLabel) == 96 &&
              offsetof(VstParameterProperties, displayIndex) == 104 &&
              offsetof(VstParameterProperties, categoryLabel) == 112 &&
              offsetof(VstParameterProperties, future) == 136);

/// An event of another type shares only the first four fields.
struct VstMidiEvent {
    // Compare `type` with this before reading anything after `flags`.
    static constexpr std::int32_t midi_type = 1;

    std::int32_t type;
    std::int32_t byteSize;
    /// From the start of the block.
    std::int32_t deltaFrames;
    std::int32_t flags;
    std::int32_t noteLength;
    std::int32_t noteOffset;
    // A status byte and up to two data bytes; 0x90, 60, 100 is a note-on for key 60 at velocity
    // 100 on the first channel.
    std::uint8_t midiData[4];
    /// In cents.
    std::int8_t detune;
    std::uint8_t noteOffVelocity;
    // Fills bytes 30 and 31, for a total of 32.
    char reserved[2];
};
static_assert(sizeof(VstMidiEvent) == 32 && offsetof(VstMidiEvent, byteSize) == 4 &&
              offsetof(VstMidiEvent, deltaFrames) == 8 && offsetof(VstMidiEvent, flags) == 12 &&
              offsetof(VstMidiEvent, noteLength) == 16 && offsetof(VstMidiEvent, noteOffset) == 20 &&
              offsetof(VstMidiEvent, midiData) == 24 && offsetof(VstMidiEvent, detune) == 28 &&
              offsetof(VstMidiEvent, noteOffVelocity) == 29);

/// A block of events with room for `capacity` of them.
template <std::size_t capacity>
struct VstEventBlock {
    std::int32_t numEvents;
    std::intptr_t reserved;
    // Holds addresses, not events, so the events must stay alive while the receiver reads the
    // block. With a capacity of 64 the block takes 16 + 64 * 8 = 528 bytes.
    VstMidiEvent* events[capacity];
};

/// A block of unknown capacity: `numEvents` pointers follow, however few are declared.
using VstEvents = VstEventBlock<2>;
// The fields before the pointers do not depend on the capacity, so a larger block has its count
// and first pointer at the same offsets as VstEvents.
static_assert(sizeof(VstEvents) == 32 && offsetof(VstEvents, reserved) == 8 &&
              offsetof(VstEvents, events) == 16);

} // namespace vst2
