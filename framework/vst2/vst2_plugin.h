#pragma once

#include "framework/dsp_interface.h"
#include "framework/gui_interface.h"
#include "framework/host_bank.h"
#include "framework/lock_free_buffer.h"
#include "framework/midi/vst2/vst2_midi_layer.h"
#include "framework/param_priority.h"
#include "framework/plugin_cmd_interface.h"
#include "framework/presets/bank_manager.h"
#include "framework/program_fade.h"
#include "framework/vst2/audio_effect_x.h"
#include "framework/vst2/chunk_store.h"
#include "framework/vst2/host_edits.h"
#include "framework/vst2/host_params.h"
#include "framework/vst2/pin_map.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace mppi {

/// What a product is made of.
struct PluginParts {
    std::unique_ptr<DspInterface> dsp;
    /// Null for no editor.
    std::unique_ptr<GuiInterface> gui;
    /// Null for no MIDI. It must live as long as the DSP, which it usually is.
    MidiReceiverInterface* midi_receiver = nullptr;
    /// The programs that the host starts with.
    BankManager bank;
    std::uint32_t unique_id = 0;
};

/// The plug-in object: it owns the DSP and the editor, and stands between them and a VST 2 host.
///
/// The host may call on several threads at once. Processing, parameter writes and program changes never
/// allocate, lock or wait, and no lock is held while the host is called.
class Vst2Plugin : public vst2::AudioEffectX, public PluginCmdInterface {
public:
    Vst2Plugin(vst2::HostCallback callback, PluginParts parts);

    /// Once the DSP and the editor have their host adapters. From then on the host's calls are answered.
    void init();
    void set_default_state();

    void set_data_dir_name(std::string_view name) { data_dir_name_ = name; }
    /// The folder of that name in the plug-in's own.
    std::string get_data_dir() const;

    MidiMgr* get_midi_mgr() const { return midi_.get_midi_mgr(); }
    ParamReorder* get_param_reorder() { return &params_.use_reorder(); }
    /// -1 when there is no such channel.
    int conv_bus_chn_to_pin(PinSide side, int bus, int channel) const;

    /// Hands a copy of the bank to the audio thread.
    void set_bank_from_gui(const BankManager& bank);
    /// The same, after telling the editor.
    void set_bank_from_dsp(const BankManager& bank);

    /// Ends the edits in the host whose parameter is free again.
    void process_gestures() { edits_->end_released(); }

    // See HostGuiInterface.
    ProgramFade begin_fade(Priority priority);
    bool apply_fade_step(const ProgramSlot& program, Priority priority, ProgramFade& fade);
    void end_fade(ProgramFade& fade);

    // PluginCmdInterface, for any writer but the user.
    bool test_priority(int index, Priority priority) const override {
        return test_priority(index, priority, Writer::other);
    }
    bool take_priority(int index, Priority priority) override {
        return take_priority(index, priority, Writer::other);
    }
    void release_priority(int index, Priority priority) override;
    bool set_param(int index, float value, Priority priority) override {
        return set_param(index, value, priority, Writer::other);
    }
    bool automate_param(int index, float value) override;
    bool set_and_automate_param(int index, float value, Priority priority) override {
        return set_and_automate_param(index, value, priority, Writer::other);
    }

    // The same for a writer that the priority alone does not describe.
    bool test_priority(int index, Priority priority, Writer writer) const;
    bool take_priority(int index, Priority priority, Writer writer);
    bool set_param(int index, float value, Priority priority, Writer writer);
    bool set_and_automate_param(int index, float value, Priority priority, Writer writer);

    // AudioEffectX: audio
    void processReplacing(const float* const* inputs, float* const* outputs, int frames) override;
    void processEvents(const vst2::VstEvents& events) override;
    void setSampleRate(float rate) override;
    void suspend() override;
    void resume() override;
    bool getInputProperties(int pin, vst2::VstPinProperties& properties) override;
    bool getOutputProperties(int pin, vst2::VstPinProperties& properties) override;

    // AudioEffectX: parameters
    void setParameter(int index, float value) override;
    float getParameter(int index) override;
    void getParameterName(int index, std::span<char> text) override;
    void getParameterLabel(int index, std::span<char> text) override;
    void getParameterDisplay(int index, std::span<char> text) override;
    bool getParameterProperties(int index, vst2::VstParameterProperties& properties) override;
    bool canParameterBeAutomated(int index) override;
    bool string2parameter(int index, std::string_view text) override;
    std::intptr_t vendorSpecific(const vst2::Request& request) override;

    // AudioEffectX: programs
    void setProgram(int index) override;
    int getProgram() override;
    void setProgramName(std::string_view name) override;
    void getProgramName(std::span<char> text) override;
    bool getProgramNameIndexed(int index, std::span<char> text) override;
    std::span<std::uint8_t> getChunk(bool is_preset) override;
    bool setChunk(std::span<const std::uint8_t> chunk, bool is_preset) override;

    // AudioEffectX: identity
    vst2::PlugCategory getPlugCategory() override;
    void getEffectName(std::span<char> text) override;
    void getVendorString(std::span<char> text) override;
    void getProductString(std::span<char> text) override;
    int getVendorVersion() override;
    std::intptr_t canDo(std::string_view capability) override;

protected:
    /// For the derived class's destructor, while the host adapters can still reach it. From then on the
    /// host's calls are answered 0.
    void deinit();

    DspInterface& use_dsp() const { return *dsp_; }
    GuiInterface* get_gui() const { return gui_.get(); }
    const std::shared_ptr<HostEdits>& get_edits() const { return edits_; }

    /// Audio thread, and only when there is an editor. In beats per minute.
    virtual void set_editor_tempo(double tempo) = 0;
    /// Without a trailing separator; empty when it is not known.
    virtual std::string get_plugin_dir() const = 0;

private:
    void prepare_process();
    void follow_host_tempo();
    void show_in_editor(int index, float value, Priority priority);
    /// Tells the editor, MIDI and perhaps the host what the DSP's parameter holds now.
    void announce_param(int index, Priority priority, bool automate);
    void announce_program_change();

    std::unique_ptr<GuiInterface> gui_;
    std::unique_ptr<DspInterface> dsp_;
    Vst2MidiLayer midi_;

    HostParams params_;
    std::shared_ptr<ParamPriorityList> priorities_;
    std::shared_ptr<HostEdits> edits_;

    HostBank bank_;
    ChunkStore chunks_;
    basic::LockFreeBuffer<BankManager> bank_buffer_;

    PinMap input_pins_;
    PinMap output_pins_;
    /// Audio thread only.
    float last_tempo_ = 0;
    std::string data_dir_name_;
};

} // namespace mppi
