#pragma once

#include "framework/vst2/abi.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

/// A host for one plug-in instance, which it reaches only through the AEffect record. Any thread may drive
/// the plug-in; the script is changed only while no other thread does.
class ScriptedHost {
public:
    struct Call {
        vst2::HostOpcode opcode;
        int index;
        std::intptr_t value;
        void* ptr;
        float opt;
    };

    ScriptedHost() = default;
    ~ScriptedHost() { close(); }

    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // The script.
    int version = 2400;
    /// Nothing for time information without a valid tempo.
    std::optional<double> tempo;
    bool has_time_info = true;
    bool mono_input = false;
    bool mono_output = false;
    bool can_size_window = false;
    bool accepts_size = true;
    int quantization = 0;
    std::string vendor;
    std::string product;
    std::optional<std::string> directory;
    /// Runs inside every callback, on the plug-in's thread, and may call back into it.
    std::function<void(const Call&)> on_call;
    /// The record locks and allocates: switch it off to look for races or allocations.
    bool recording = true;

    /// Creates and opens the instance. False when `entry` gives none. One thread at a time.
    bool load(const std::function<vst2::AEffect*(vst2::HostCallback)>& entry);
    /// Returns the plug-in's answer, or 0 when there is no instance.
    std::intptr_t close();

    vst2::AEffect& effect() const { return *effect_; }
    std::intptr_t dispatch(vst2::Opcode opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0) const;
    std::string get_text(vst2::Opcode opcode, int index = 0) const;
    std::intptr_t send_text(vst2::Opcode opcode, std::string text, int index = 0) const;

    void set_param(int index, float value) const { effect_->setParameter(effect_, index, value); }
    float get_param(int index) const { return effect_->getParameter(effect_, index); }
    std::vector<float> get_params() const;
    void set_program(int index) const { dispatch(vst2::Opcode::set_program, 0, index); }
    int get_program() const { return static_cast<int>(dispatch(vst2::Opcode::get_program)); }
    Bytes get_chunk(bool is_preset) const;
    bool set_chunk(Bytes chunk, bool is_preset) const;

    /// Suspends, sets the rate and resumes.
    void start(float sample_rate) const;
    /// One block, in place.
    void process(std::span<float> left, std::span<float> right) const;

    /// The callbacks of that kind since the last time that any were taken.
    std::vector<Call> take_calls(vst2::HostOpcode opcode);
    /// The same for automation, as "begin 2", "2 = 0.5" and "end 2".
    Lines take_edits();

private:
    static std::intptr_t callback(vst2::AEffect* effect, std::int32_t opcode, std::int32_t index,
                                  std::intptr_t value, void* ptr, float opt);
    std::intptr_t receive(const Call& call);
    std::intptr_t answer(const Call& call) const;
    std::vector<Call> take_all_calls();

    vst2::AEffect* effect_ = nullptr;
    std::mutex calls_mutex_;
    std::vector<Call> calls_;
    bool open_ = false;
};

} // namespace test
