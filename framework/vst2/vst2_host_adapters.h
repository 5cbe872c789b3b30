#pragma once

#include "framework/host_dsp_interface.h"
#include "framework/host_gui_interface.h"
#include "framework/vst2/vst2_win_plugin.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mppi {

/// What both host adapters pass on to the plug-in object.
template <class Interface>
class HostVst2WinMixin : public Interface {
public:
    /// Before any other call.
    void set_plugin(Vst2WinPlugin& plugin) { plugin_ = &plugin; }

    bool test_priority(int index, Priority priority) const override {
        return plugin_->test_priority(index, priority, get_writer(priority));
    }
    bool take_priority(int index, Priority priority) override {
        return plugin_->take_priority(index, priority, get_writer(priority));
    }
    void release_priority(int index, Priority priority) override {
        plugin_->release_priority(index, priority);
    }
    bool set_and_automate_param(int index, float value, Priority priority) override {
        return plugin_->set_and_automate_param(index, value, priority, get_writer(priority));
    }
    std::string get_data_dir() const override { return plugin_->get_data_dir(); }
    MidiMgr* get_midi_mgr() const override { return plugin_->get_midi_mgr(); }

protected:
    Vst2WinPlugin& plugin() const { return *plugin_; }
    /// Who writes through this adapter with that priority.
    virtual Writer get_writer(Priority /*priority*/) const { return Writer::other; }

private:
    Vst2WinPlugin* plugin_ = nullptr;
};

/// A VST 2 host as the DSP sees it.
class HostDspVst2Win final : public HostVst2WinMixin<HostDspInterface> {
public:
    int init(int /*mode*/) override { return 0; }
    double get_num_info(std::string_view key) const override;

    void get_time_info(HostTimeInfo& info) const override;
    bool is_input_connected(int bus, int channel) const override;
    bool is_output_connected(int bus, int channel) const override;

    bool set_param(int index, float value, Priority priority) override;
    bool automate_param(int index, float value) override { return plugin().automate_param(index, value); }
    ParamReorder* get_param_reorder() const override { return plugin().get_param_reorder(); }
    void send_bank(const BankManager& bank) override { plugin().set_bank_from_dsp(bank); }

    int start_bkg_task() override { return plugin().start_bkg_task(); }
    void stop_bkg_task() override { plugin().stop_bkg_task(); }

private:
    bool can_tempo() const;

    mutable std::atomic<bool> had_tempo_ = false;
};

/// A VST 2 host as the editor sees it.
class HostGuiVst2Win final : public HostVst2WinMixin<HostGuiInterface> {
public:
    void init() override {}
    double get_num_info(std::string_view key) const override;
    std::string get_str_info(std::string_view key) const override;

    void send_bank(const BankManager& bank) override { plugin().set_bank_from_gui(bank); }
    int resize_window(int width, int height) override;

    ProgramFade begin_fade(Priority priority) override { return plugin().begin_fade(priority); }
    bool apply_fade_step(const ProgramSlot& program, Priority priority, ProgramFade& fade) override {
        return plugin().apply_fade_step(program, priority, fade);
    }
    void end_fade(ProgramFade& fade) override { plugin().end_fade(fade); }

private:
    /// The user's hand, but for a glide, which goes on from an act that may come before a fade that runs now.
    Writer get_writer(Priority priority) const override {
        return priority == Priority::glide ? Writer::other : Writer::user;
    }
    bool can_resize_window() const;
};

} // namespace mppi
