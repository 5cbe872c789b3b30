/*
 * Acts as a VST2 host for one plug-in instance, with answers taken from the script fields. Calls
 * to the plug-in go through the function pointers of its AEffect; its callbacks arrive in the
 * static callback, which finds the host and hands over to receive to record the call, run on_call
 * and answer. load must succeed before anything is sent to the plug-in.
 */
#include "tests/support/scripted_host.h"

#include <array>
#include <cstring>
#include <sstream>
#include <utility>

namespace test {
namespace {

using vst2::HostOpcode;
using vst2::Opcode;

/// Gets the callbacks of an instance that is still being made.
ScriptedHost* loading_host = nullptr;

// Copies the terminator too, so the plug-in's buffer needs one byte more than the text.
std::intptr_t give_text(const std::string& text, void* buffer) {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 1;
}

std::intptr_t give_time(std::optional<double> tempo) {
    // Static storage keeps the returned pointer valid after the call, and a copy per thread lets
    // several threads ask at once. The next request on the same thread overwrites it.
    thread_local vst2::VstTimeInfo time{};
    time.tempo = tempo.value_or(-1);
    time.flags = tempo ? vst2::VstTimeInfo::tempo_valid : 0;
    return reinterpret_cast<std::intptr_t>(&time);
}

} // namespace

bool ScriptedHost::load(const std::function<vst2::AEffect*(vst2::HostCallback)>& entry) {
    close();
    // While entry runs, the effect does not yet point back to this host, so callback falls back on
    // this pointer.
    loading_host = this;
    effect_ = entry(callback);
    loading_host = nullptr;
    open_ = effect_ != nullptr;
    if (open_) {
        // Must precede the open call, during which the plug-in may already call back and
        // loading_host is null again.
        effect_->reservedForHost[0] = reinterpret_cast<std::intptr_t>(this);
        dispatch(Opcode::open);
    }
    return open_;
}

std::intptr_t ScriptedHost::close() {
    // The flag is cleared first, so a second close, such as the destructor's, sends nothing.
    // effect_ keeps its old value, so nothing may go through it until the next load.
    return std::exchange(open_, false) ? dispatch(Opcode::close) : 0;
}

std::intptr_t ScriptedHost::dispatch(Opcode opcode, int index, std::intptr_t value, void* ptr,
                                     float opt) const {
    return effect_->dispatcher(effect_, static_cast<std::int32_t>(opcode), index, value, ptr, opt);
}

std::string ScriptedHost::get_text(Opcode opcode, int index) const {
    // Zeroed, so a plug-in that writes nothing yields an empty string. The text must fit in 256
    // characters with its terminator.
    std::array<char, 256> text{};
    dispatch(opcode, index, 0, text.data());
    return text.data();
}

// The text is taken by value because the plug-in receives a pointer to writable characters.
std::intptr_t ScriptedHost::send_text(Opcode opcode, std::string text, int index) const {
    return dispatch(opcode, index, 0, text.data());
}

std::vector<float> ScriptedHost::get_params() const {
    std::vector<float> values(effect_->numParams);
    for (int i = 0; i < effect_->numParams; ++i) {
        values[i] = get_param(i);
    }
    return values;
}

Bytes ScriptedHost::get_chunk(bool is_preset) const {
    void* data = nullptr;
    const std::intptr_t size = dispatch(Opcode::get_chunk, is_preset, 0, &data);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // Copied at once, as the memory belongs to the plug-in, which may reuse it later.
    return {bytes, bytes + size};
}

bool ScriptedHost::set_chunk(Bytes chunk, bool is_preset) const {
    return dispatch(Opcode::set_chunk, is_preset, std::ssize(chunk), chunk.data()) == 1;
}

void ScriptedHost::start(float sample_rate) const {
    dispatch(Opcode::mains_changed, 0, 0);
    dispatch(Opcode::set_sample_rate, 0, 0, nullptr, sample_rate);
    dispatch(Opcode::mains_changed, 0, 1);
}

void ScriptedHost::process(std::span<float> left, std::span<float> right) const {
    // The same buffers serve as input and output. The length comes from left, so right must be at
    // least as long.
    float* buffers[] = {left.data(), right.data()};
    effect_->processReplacing(effect_, buffers, buffers, static_cast<std::int32_t>(left.size()));
}

std::vector<ScriptedHost::Call> ScriptedHost::take_calls(HostOpcode opcode) {
    // Empties the whole record: calls of other kinds are lost, not kept for a later take.
    std::vector<Call> calls = take_all_calls();
    std::erase_if(calls, [opcode](const Call& call) { return call.opcode != opcode; });
    return calls;
}

Lines ScriptedHost::take_edits() {
    Lines lines;
    for (const Call& call : take_all_calls()) {
        std::ostringstream line;
        if (call.opcode == HostOpcode::begin_edit) {
            line << "begin " << call.index;
        } else if (call.opcode == HostOpcode::automate) {
            line << call.index << " = " << call.opt;
        } else if (call.opcode == HostOpcode::end_edit) {
            line << "end " << call.index;
        } else {
            // Other kinds of calls are left out of the result, yet they are gone from the record
            // as well.
            continue;
        }
        lines.push_back(line.str());
    }
    return lines;
}

std::intptr_t ScriptedHost::callback(vst2::AEffect* effect, std::int32_t opcode, std::int32_t index,
                                     std::intptr_t value, void* ptr, float opt) {
    auto* host = effect != nullptr ? reinterpret_cast<ScriptedHost*>(effect->reservedForHost[0]) : nullptr;
    if (host == nullptr) {
        host = loading_host;
        // Stored already, so that on_call can reach the plug-in while entry is still running.
        host->effect_ = effect;
    }
    return host->receive({static_cast<HostOpcode>(opcode), index, value, ptr, opt});
}

// The lock covers only the record, so on_call may call into the plug-in and cause further
// callbacks. The answer comes last and so reflects what on_call changed in the script. A recorded
// ptr is not followed: its target may be gone when a test reads the call.
std::intptr_t ScriptedHost::receive(const Call& call) {
    if (recording) {
        const std::lock_guard lock(calls_mutex_);
        calls_.push_back(call);
    }
    if (on_call) {
        on_call(call);
    }
    return answer(call);
}

std::intptr_t ScriptedHost::answer(const Call& call) const {
    switch (call.opcode) {
    case HostOpcode::version:
        return version;
    case HostOpcode::pin_connected:
        // In VST2, 0 means connected here. With mono_input, pin 1 of the input (value 0) gets 1,
        // while pin 0 still gets 0.
        return call.index == 1 && (call.value == 0 ? mono_input : mono_output);
    case HostOpcode::get_time:
        // 0 is a null pointer to the plug-in, meaning no time information at all.
        return has_time_info ? give_time(tempo) : 0;
    case HostOpcode::process_events:
        return 1;
    case HostOpcode::get_parameter_quantization:
        return quantization;
    case HostOpcode::size_window:
        return accepts_size;
    case HostOpcode::get_vendor_string:
        return give_text(vendor, call.ptr);
    case HostOpcode::get_product_string:
        return give_text(product, call.ptr);
    case HostOpcode::can_do:
        return can_size_window && std::strcmp(static_cast<const char*>(call.ptr), "sizeWindow") == 0;
    case HostOpcode::get_directory:
        // Points into the script's own string, so that must not change while the plug-in uses it.
        return directory ? reinterpret_cast<std::intptr_t>(directory->c_str()) : 0;
    default:
        return 0;
    }
}

std::vector<ScriptedHost::Call> ScriptedHost::take_all_calls() {
    const std::lock_guard lock(calls_mutex_);
    return std::exchange(calls_, {});
}

} // namespace test
