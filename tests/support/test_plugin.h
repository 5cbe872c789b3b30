#pragma once

#include "framework/shared_name.h"
#include "framework/vst2/vst2_win_plugin.h"
#include "gui_toolkit/core/window_interface.h"
#include "tests/support/scripted_host.h"
#include "tests/support/silent_dsp.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// Runs at the start of a test object's operations, and gets the operation's name.
using EntryHook = std::function<void(std::string_view)>;
EntryHook throw_in(std::string_view operation);

/// A gain with four parameters, which lets the test watch what the framework does to it.
class TestDsp : public SilentDsp {
public:
    /// "Gain" and "Tone of quite a long name" run from 0 to 100; "Switch" has 2 steps and "Mode" 5.
    enum Param { gain, tone, toggle, mode, nbr_params };

    TestDsp();

    void init() override;
    int get_nbr_params() const override { return nbr_params; }
    int get_nbr_input_buses() const override { return static_cast<int>(input_buses.size()); }
    const mppi::IoBus& get_input_bus(int bus) const override { return input_buses.at(bus); }
    double get_num_info(std::string_view key) const override;
    std::string get_str_info(std::string_view key) const override;
    basic::SerializableInterface* get_state_serializer() override { return state; }
    std::unique_ptr<mppi::BkgInterface> get_bkg_task() override { return std::move(bkg_task); }

    void set_program_name(std::string_view name) override;
    std::string get_program_name() const override { return name_.load().data(); }
    void set_param_values(const mppi::ProgramSlot& program) override;
    void get_param_values(mppi::ProgramSlot& program) override;
    void apply_bank(basic::LockFreeBuffer<mppi::BankManager>& banks) override;

    void set_sample_rate(float rate) override { sample_rate = rate; }
    void reset() override { ++resets; }
    void set_host_tempo(float bpm) override;
    bool process_replacing(float* const* outputs, const float* const* inputs, int frames, bool) override;

    // Set before the plug-in is made.
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> strings;
    std::vector<mppi::IoBus> input_buses;
    basic::SerializableInterface* state = nullptr;
    std::unique_ptr<mppi::BkgInterface> bkg_task;
    /// For init(), set_program_name(), set_param_values(), get_param_values() and process_replacing().
    EntryHook on_enter = [](std::string_view) {};

    float sample_rate = 0;
    std::atomic<int> resets = 0;
    float tempo = 0;
    int tempo_changes = 0;
    const mppi::BankManager* applied_bank = nullptr;
    int banks_applied = 0;

private:
    mppi::SharedName name_;
};

/// An editor that shows nothing and remembers what it is told.
class TestGui : public mppi::GuiInterface {
public:
    void init() override { on_enter("init"); }
    void set_default_state() override { on_enter("set_default_state"); }
    void deinit() override { on_enter("deinit"); }

    mppi::HostGuiInterface* get_host() const override { return host_.get(); }
    void set_host(std::unique_ptr<mppi::HostGuiInterface> host) override { host_ = std::move(host); }
    mppi::DspInterface* get_dsp() const override { return dsp_; }
    void set_dsp(mppi::DspInterface* dsp) override { dsp_ = dsp; }
    pengui::WindowInterface* get_window() const override { return window_.get(); }
    void set_window(std::unique_ptr<pengui::WindowInterface> window) override { window_ = std::move(window); }

    mppi::EditorSize get_size() const override;
    mppi::EditorSize get_size_resizable() const override { return {640, 480}; }
    int open(void* parent) override;
    void close() override { on_enter("close"); }

    void update_param(int index, float value, mppi::Priority priority) override;
    void bank_changed(const mppi::BankManager&) override { on_enter("bank_changed"); }
    void refresh() override {}
    void set_param_state(int, int) override {}

    EntryHook on_enter = [](std::string_view) {};
    static constexpr int max_params = 16;
    std::array<std::atomic<float>, max_params> values{};
    std::array<std::atomic<mppi::Priority>, max_params> priorities{};

private:
    std::unique_ptr<mppi::HostGuiInterface> host_;
    mppi::DspInterface* dsp_ = nullptr;
    std::unique_ptr<pengui::WindowInterface> window_;
};

mppi::ProgramSlot make_program(std::string_view name, const std::vector<float>& values);
mppi::BankManager make_bank(const std::vector<mppi::ProgramSlot>& programs);
Bytes to_bytes(const basic::SerializableInterface& object);

/// The real plug-in object around a TestDsp and a TestGui, in a scripted host. Change `parts`, the two test
/// objects and the host's script, then load(). The references end with the plug-in.
///
/// The programs are "Zero", "Quarter" and "Half", with every value at what the name says.
class TestPlugin {
public:
    TestPlugin();

    /// Forgets the callbacks made so far. Throws what the creation throws.
    void load();

    mppi::HostDspInterface& dsp_host() const { return *dsp.get_host(); }
    mppi::HostGuiInterface& gui_host() const { return *gui.get_host(); }
    /// Loads a settings file with that display order: the DSP's indices, "3 2 1 0".
    void load_order(std::string_view order) const;

    mppi::PluginParts parts;
    TestDsp& dsp;
    TestGui& gui;
    mppi::Vst2WinPlugin* plugin = nullptr;
    ScriptedHost host;
};

} // namespace test
