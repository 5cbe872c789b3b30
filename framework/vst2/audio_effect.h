#pragma once

#include "framework/vst2/abi.h"
#include "framework/vst2/aeff_editor.h"
#include "framework/vst2/host_link.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vst2 {

/// For a parameter's texts.
inline constexpr std::size_t short_text_size = 23;
/// For a program's name: 24 characters and the terminator, the most that hosts make room for, and some give
/// no more. A longer name stays stored whole.
inline constexpr std::size_t program_name_size = 25;

/// One call of the dispatcher.
struct Request {
    Opcode opcode;
    std::int32_t index;
    std::intptr_t value;
    void* ptr;
    float opt;

    /// `ptr` as a text; empty when it is null.
    std::string_view text() const { return ptr != nullptr ? static_cast<const char*>(ptr) : ""; }
    /// `ptr` as a buffer for a text of up to `size` bytes; empty when it is null.
    std::span<char> buffer(std::size_t size) const {
        return {static_cast<char*>(ptr), ptr != nullptr ? size : 0};
    }
};

/// Turns the entries of an AEffect record into virtual calls: those of the first VST version here, the rest
/// in AudioEffectX. Every entry rounds to nearest while it runs, and answers 0 in place of an exception. The
/// host's close call deletes the object.
///
/// The indices of parameters and pins are the host's, unchecked. A text buffer may be shorter than it claims
/// to be: write nothing past the text's terminator.
class AudioEffect {
public:
    AudioEffect(HostCallback callback, int nbr_programs, int nbr_params);
    virtual ~AudioEffect() = default;

    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    AEffect* getAeffect() { return &host_->record(); }
    HostLink& host() const { return *host_; }

    virtual void processReplacing(const float* const* inputs, float* const* outputs, int frames) = 0;
    virtual void setParameter(int index, float value) = 0;
    virtual float getParameter(int index) = 0;
    virtual void getParameterName(int index, std::span<char> text) = 0;
    virtual void getParameterLabel(int index, std::span<char> text) = 0;
    virtual void getParameterDisplay(int index, std::span<char> text) = 0;

    /// `index` is that of an existing program.
    virtual void setProgram(int index) = 0;
    virtual int getProgram() = 0;
    virtual void setProgramName(std::string_view name) = 0;
    virtual void getProgramName(std::span<char> text) = 0;
    /// The host goes on reading the bytes after the call.
    virtual std::span<std::uint8_t> getChunk(bool is_preset) = 0;
    virtual bool setChunk(std::span<const std::uint8_t> chunk, bool is_preset) = 0;

    virtual void setSampleRate(float rate) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;

protected:
    /// Hosts call back from their callbacks, also from those made while the object is being built or taken
    /// down. So the entries reach it only between these two calls, and answer 0 otherwise.
    void admit_host();
    void shut_out_host();

    /// For a thread that may still be inside a call to the host when this object is gone.
    std::shared_ptr<HostLink> share_host() const { return host_; }

    void canProcessReplacing() { getAeffect()->flags |= AEffect::can_replace; }
    void programsAreChunks() { getAeffect()->flags |= AEffect::programs_are_chunks; }
    void isSynth() { getAeffect()->flags |= AEffect::is_synth; }
    void setEditor(std::unique_ptr<AEffEditor> editor);

    virtual std::intptr_t dispatch(const Request& request);

private:
    static std::intptr_t dispatcher_entry(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                          std::intptr_t value, void* ptr, float opt);
    std::intptr_t dispatch_to_editor(const Request& request);
    std::intptr_t hand_out_chunk(const Request& request);
    bool take_chunk(const Request& request);

    std::shared_ptr<HostLink> host_;
    std::unique_ptr<AEffEditor> editor_;
};

} // namespace vst2
