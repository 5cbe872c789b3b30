/*
 * Plays the host for one plug-in. The constructor fetches the record from the library's entry
 * function, checks it, opens the plug-in and announces the format; the destructor closes it.
 * Outgoing calls pass through the record's function pointers, mostly by way of call. Requests come
 * in through the static callback, which finds the right Instance and lets answer reply from the
 * workstation's settings.
 */
#include "tools/test_host/instance.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace host {
namespace {

constexpr std::intptr_t vst_version = 2400;
constexpr std::size_t name_size = 64;

/// A plug-in calls back before its record can say whose it is.
thread_local Instance* being_created = nullptr;

// The destination must hold 64 bytes. A longer name is cut to 63 characters and a terminator.
std::intptr_t copy_name(void* destination, const std::string& name) {
    std::snprintf(static_cast<char*>(destination), name_size, "%s", name.c_str());
    return 1;
}

} // namespace

Instance::Instance(const Library& library, Workstation workstation)
    : workstation_(std::move(workstation)), tempo_(workstation_.tempo.value_or(0)) {
    being_created = this;
    record_ = library.entry()(callback);
    being_created = nullptr;
    if (record_ == nullptr || record_->magic != Record::expected_magic) {
        throw std::runtime_error("the library gave no plug-in");
    }
    // From here on the callback finds this instance through the record, so this must precede the
    // first dispatcher call.
    record_->host_data[0] = this;
    if (record_->nbr_inputs != 2 || record_->nbr_outputs != 2 ||
        (record_->flags & Record::can_replace) == 0) {
        // A constructor that throws gets no destructor call, so the plug-in has to be closed here.
        call(Call::close);
        throw std::runtime_error("the plug-in is not a stereo effect");
    }
    call(Call::open);
    set_format(workstation_.sample_rate, workstation_.block_size);
}

Instance::~Instance() {
    call(Call::close);
}

std::intptr_t Instance::call(Call call, int index, std::intptr_t value, void* ptr, float opt) {
    return record_->dispatcher(record_, static_cast<std::int32_t>(call), index, value, ptr, opt);
}

std::string Instance::text(Call call, int index) {
    // Zeroed, so that a plug-in that writes nothing yields an empty text.
    char buffer[256] = {};
    this->call(call, index, 0, buffer);
    return buffer;
}

void Instance::set_format(float sample_rate, int block_size) {
    // The format changes while the plug-in is suspended. The stored values change before the
    // announcements, so a time request made during them already gets the new rate.
    call(Call::set_active, 0, 0);
    workstation_.sample_rate = sample_rate;
    workstation_.block_size = block_size;
    call(Call::set_sample_rate, 0, 0, nullptr, sample_rate);
    call(Call::set_block_size, 0, block_size);
    call(Call::set_active, 0, 1);
}

std::optional<int> Instance::find_program(const std::string& name) {
    for (int index = 0; index < record_->nbr_programs; ++index) {
        if (text(Call::get_program_name_at, index) == name) {
            return index;
        }
    }
    return std::nullopt;
}

// Takes the text by value because the dispatcher wants a pointer to writable characters.
bool Instance::type_parameter(int index, std::string text) {
    return call(Call::parse_parameter, index, 0, text.data()) != 0;
}

std::vector<std::uint8_t> Instance::get_chunk(bool one_program) {
    const std::uint8_t* data = nullptr;
    // The plug-in sets `data` to memory of its own, so the bytes are copied out at once. The index
    // is 1 for one program and 0 for the whole bank.
    const std::intptr_t size = call(Call::get_chunk, one_program, 0, &data);
    return {data, data + size};
}

bool Instance::set_chunk(std::span<const std::uint8_t> chunk, bool one_program) {
    return call(Call::set_chunk, one_program, std::ssize(chunk), const_cast<std::uint8_t*>(chunk.data())) !=
           0;
}

void Instance::process(std::span<float> left, std::span<float> right) {
    const std::size_t block_size = workstation_.block_size;
    // With blocks of 512, a sound of 1200 frames goes through as 512, 512 and 176. The block size
    // must be above 0, or the loop would not advance.
    for (std::size_t start = 0; start < left.size(); start += block_size) {
        float* channels[] = {&left[start], &right[start]};
        process(channels, channels, static_cast<int>(std::min(block_size, left.size() - start)));
    }
}

std::intptr_t Instance::callback(Record* record, std::int32_t opcode, std::int32_t index, std::intptr_t,
                                 void* ptr, float opt) {
    // Before the constructor has filled host_data, the instance under construction on this thread
    // answers. With neither at hand the reply is 0.
    const bool known = record != nullptr && record->host_data[0] != nullptr;
    Instance* self = known ? static_cast<Instance*>(record->host_data[0]) : being_created;
    return self != nullptr ? self->answer(static_cast<Request>(opcode), index, ptr, opt) : 0;
}

std::intptr_t Instance::answer(Request request, int index, void* ptr, float opt) {
    if (workstation_.listener) {
        workstation_.listener(request, index, opt);
    }
    switch (request) {
    case Request::version:
        return vst_version;
    // In mono, pin 0 gets 0 and pin 1 gets 1; in stereo both get 0.
    case Request::pin_connected:
        // 0 means connected.
        return workstation_.mono && index > 0;
    case Request::get_vendor:
        return copy_name(ptr, workstation_.vendor);
    case Request::get_product:
        return copy_name(ptr, workstation_.product);
    case Request::get_time: {
        // The audio thread and the editor's thread both ask.
        thread_local TimeInfo time;
        time.sample_rate = workstation_.sample_rate;
        time.tempo = tempo_;
        time.flags = TimeInfo::tempo_valid;
        // Tests the copy rather than tempo_, so the check and the reported value agree even if
        // set_tempo runs in between. The record stays in place after the return, but the thread's
        // next time request overwrites it.
        return time.tempo != 0 ? reinterpret_cast<std::intptr_t>(&time) : 0;
    }
    default:
        return 0;
    }
}

} // namespace host
