#pragma once

#include "framework/vst2/audio_effect.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vst2 {

/// Adds the opcodes of VST 2.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    virtual void processEvents(const VstEvents& events) = 0;
    virtual void fxIdle() = 0;

    virtual bool canParameterBeAutomated(int index) = 0;
    /// Returns whether the text was understood.
    virtual bool string2parameter(int index, std::string_view text) = 0;

    // These return false for an index that is out of range.
    virtual bool getParameterProperties(int index, VstParameterProperties& properties) = 0;
    virtual bool getProgramNameIndexed(int index, std::span<char> text) = 0;
    virtual bool getInputProperties(int pin, VstPinProperties& properties) = 0;
    virtual bool getOutputProperties(int pin, VstPinProperties& properties) = 0;

    virtual PlugCategory getPlugCategory() = 0;
    virtual void getEffectName(std::span<char> text) = 0;
    virtual void getVendorString(std::span<char> text) = 0;
    virtual void getProductString(std::span<char> text) = 0;
    virtual int getVendorVersion() = 0;

    virtual std::intptr_t vendorSpecific(const Request& request) = 0;
    /// 1 for yes, -1 for no, 0 for a capability that it does not know.
    virtual std::intptr_t canDo(std::string_view capability) = 0;
    /// In samples; 0 leaves it to the host.
    virtual int getGetTailSize() { return 0; }
    virtual bool keysRequired() { return true; }

protected:
    std::intptr_t dispatch(const Request& request) override;
};

} // namespace vst2
