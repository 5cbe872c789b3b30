/*
 * Lays out the records and numbers that host and plug-in exchange. The library's entry function
 * receives the host's callback and returns a Record, through whose function pointers the host then
 * works. Both directions use the Dispatcher signature: Call numbers go to the plug-in, Request
 * numbers come back. The assertions pin the layout for 8-byte pointers, so a build with smaller
 * ones stops at compile time.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// A host's view of the VST 2 binary interface. It deliberately shares nothing with the plug-in's own, because
// a mistake that both made would go unnoticed.
namespace host {

struct Record;
using Dispatcher = std::intptr_t (*)(Record*, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                     void* ptr, float opt);
using Entry = Record* (*)(Dispatcher host_callback);

// The plug-in hands out this record, so the order and width of the fields are the contract; a
// changed field shifts what follows it.
struct Record {
    static constexpr std::int32_t expected_magic = 0x56737450;
    static constexpr std::int32_t has_editor = 0x01;
    static constexpr std::int32_t can_replace = 0x10;

    std::int32_t magic;
    Dispatcher dispatcher;
    void (*process_adding)(Record*, float** inputs, float** outputs, std::int32_t frames);
    void (*set_parameter)(Record*, std::int32_t index, float value);
    float (*get_parameter)(Record*, std::int32_t index);
    std::int32_t nbr_programs;
    std::int32_t nbr_parameters;
    std::int32_t nbr_inputs;
    std::int32_t nbr_outputs;
    std::int32_t flags;
    // Instance keeps its own address in the first slot, by which its callback finds it again.
    void* host_data[2];
    std::int32_t latency;
    std::byte plugin_data[28];
    std::int32_t unique_id;
    std::int32_t version;
    void (*process)(Record*, float** inputs, float** outputs, std::int32_t frames);
    std::byte rest[64];
};
// The magic and 4 bytes of padding take 8 bytes and four pointers reach 40. Five integers then end
// at 60, and padding brings host_data to 64.
static_assert(sizeof(Record) == 192 && offsetof(Record, nbr_programs) == 40 &&
              offsetof(Record, host_data) == 64 && offsetof(Record, unique_id) == 112 &&
              offsetof(Record, process) == 120);

struct TimeInfo {
    static constexpr std::int32_t tempo_valid = 0x400;

    double position;
    double sample_rate;
    std::byte before_tempo[16];
    double tempo;
    std::byte after_tempo[44];
    // Tells the plug-in which fields hold something; the test host announces the tempo alone.
    std::int32_t flags;
};
static_assert(sizeof(TimeInfo) == 88 && offsetof(TimeInfo, tempo) == 32 && offsetof(TimeInfo, flags) == 84);

struct EditorRect {
    std::int16_t top, left, bottom, right;
};

/// From the host to the plug-in.
enum class Call : std::int32_t {
    open = 0,
    close = 1,
    set_program = 2,
    get_program = 3,
    set_program_name = 4,
    get_program_name = 5,
    get_parameter_unit = 6,
    get_parameter_text = 7,
    get_parameter_name = 8,
    set_sample_rate = 10,
    set_block_size = 11,
    set_active = 12,
    get_editor_rect = 13,
    open_editor = 14,
    close_editor = 15,
    editor_idle = 19,
    get_chunk = 23,
    set_chunk = 24,
    parse_parameter = 27,
    get_program_name_at = 29,
    get_effect_name = 45,
    get_vendor = 47,
    get_product = 48,
    can_do = 51,
    idle = 53,
    get_vst_version = 58,
};

/// From the plug-in to the host.
enum class Request : std::int32_t {
    automate = 0,
    version = 1,
    pin_connected = 4,
    get_time = 7,
    get_vendor = 32,
    get_product = 33,
    update_display = 42,
    begin_edit = 43,
    end_edit = 44,
};

} // namespace host
