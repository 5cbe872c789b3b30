#pragma once

#include "tools/test_host/library.h"

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

/// What kind of workstation a plug-in finds itself in.
struct Workstation {
    float sample_rate = 48000;
    int block_size = 512;
    /// In beats per minute. Without one the host has no time information at all.
    std::optional<double> tempo = 120;
    /// Only the left input and the left output are connected.
    bool mono = false;
    std::string vendor = "Quarvel";
    std::string product = "Test host";
    /// Hears each request before it is answered, on whichever thread the plug-in makes it.
    std::function<void(Request, int index, float value)> listener = {};
};

/// One plug-in, from `main` to the close call. It starts opened and resumed, and must not outlive its
/// library.
class Instance {
public:
    /// Throws std::runtime_error when the library gives no stereo effect.
    explicit Instance(const Library& library, Workstation workstation = {});
    ~Instance();

    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    const Record& record() const { return *record_; }
    std::intptr_t call(Call call, int index = 0, std::intptr_t value = 0, void* ptr = nullptr, float opt = 0);
    /// For the calls that write a text.
    std::string text(Call call, int index = 0);

    /// Suspends, announces the format and resumes.
    void set_format(float sample_rate, int block_size);
    void set_tempo(double tempo) { tempo_ = tempo; }
    void set_program(int index) { call(Call::set_program, 0, index); }
    /// The first program of that name.
    std::optional<int> find_program(const std::string& name);

    float get_parameter(int index) { return record_->get_parameter(record_, index); }
    void set_parameter(int index, float value) { record_->set_parameter(record_, index, value); }
    /// As if typed. Returns whether the plug-in understood the text.
    bool type_parameter(int index, std::string text);

    std::vector<std::uint8_t> get_chunk(bool one_program);
    bool set_chunk(std::span<const std::uint8_t> chunk, bool one_program);

    /// One call of the plug-in; two channels each way.
    void process(float** inputs, float** outputs, int frames) {
        record_->process(record_, inputs, outputs, frames);
    }
    /// In place, in blocks of the announced size. The channels are equally long.
    void process(std::span<float> left, std::span<float> right);

private:
    static std::intptr_t callback(Record* record, std::int32_t opcode, std::int32_t index,
                                  std::intptr_t value, void* ptr, float opt);
    std::intptr_t answer(Request request, int index, void* ptr, float opt);

    Workstation workstation_;
    /// 0 for none.
    std::atomic<double> tempo_;
    Record* record_ = nullptr;
};

} // namespace host
