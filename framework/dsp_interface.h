#pragma once

#include "framework/bkg_interface.h"
#include "framework/host_dsp_interface.h"
#include "framework/lock_free_buffer.h"

#include <memory>
#include <string>
#include <string_view>

namespace basic {
class SerializableInterface;
class SettingMgrInterface;
} // namespace basic

namespace mppi {

class BankManager;
class GuiInterface;
class IoBus;
class NormalizedParamInterface;
class ProgramSlot;
class SettingMgr;

/// The product's signal processing as the framework sees it. Indices are the DSP's own, not the host's.
///
/// What is marked "real-time" may be called on any thread, the audio thread included, and at the same time as
/// processing: it must not allocate, lock or wait.
class DspInterface {
public:
    virtual ~DspInterface() = default;

    /// Creates the parameters. The host and the editor have been set.
    virtual void init() = 0;
    virtual void set_default_state() = 0;
    virtual void deinit() = 0;

    virtual HostDspInterface* get_host() const = 0;
    virtual void set_host(std::unique_ptr<HostDspInterface> host) = 0;
    /// Null without an editor.
    virtual GuiInterface* get_gui() const = 0;
    virtual void set_gui(GuiInterface* gui) = 0;

    /// Both give the same manager.
    virtual basic::SettingMgrInterface* get_setting_mgr_interface() = 0;
    virtual SettingMgr* get_setting_mgr() = 0;

    /// The buses are known before init(), and have one or two channels each.
    virtual int get_nbr_input_buses() const = 0;
    virtual const IoBus& get_input_bus(int bus) const = 0;
    virtual int get_nbr_output_buses() const = 0;
    virtual const IoBus& get_output_bus(int bus) const = 0;

    /// Rates are in hertz. The host sets one only while it is not processing.
    virtual int get_min_sample_rate() const = 0;
    virtual int get_max_sample_rate() const = 0;
    virtual void set_sample_rate(float rate) = 0;

    /// Known before init(), and never changes.
    virtual int get_nbr_params() const = 0;
    /// Real-time.
    virtual NormalizedParamInterface& use_param(int index) = 0;
    virtual void set_mod_value(int index, float value) = 0;

    /// Real-time, and may overlap get_program_name(): see SharedName.
    virtual void set_program_name(std::string_view name) = 0;
    virtual std::string get_program_name() const = 0;
    /// Real-time. The program has a value from 0 to 1 for every parameter.
    virtual void set_param_values(const ProgramSlot& program) = 0;
    virtual void get_param_values(ProgramSlot& program) = 0;
    virtual void store_param_values(ProgramSlot& program) = 0;
    /// Audio thread: `banks.read()` is a bank that has just been handed over.
    virtual void apply_bank(basic::LockFreeBuffer<BankManager>& banks) = 0;
    /// When not null, this object is what the host stores in place of the bank.
    virtual basic::SerializableInterface* get_state_serializer() = 0;

    /// See info_keys.h.
    virtual double get_num_info(std::string_view key) const = 0;
    virtual std::string get_str_info(std::string_view key) const = 0;

    /// Asked once, before init(); null when there is none. Closing waits for the task's pass to end, so the
    /// task must not call the host, which may be the one that is closing.
    virtual std::unique_ptr<BkgInterface> get_bkg_task() = 0;

    /// Real-time. Forgets the audio heard so far.
    virtual void reset() = 0;
    /// Audio thread. In beats per minute.
    virtual void set_host_tempo(float tempo) = 0;
    /// Audio thread. One buffer for each pin; outputs may be the inputs' buffers. Returns whether the output
    /// is silent, which it can only be when `in_silent` says that the input is.
    virtual bool process_replacing(float* const* outputs, const float* const* inputs, int frames,
                                   bool in_silent) = 0;
    virtual bool process_adding(float* const* outputs, const float* const* inputs, int frames,
                                bool in_silent) = 0;

    /// Reserved: the framework calls neither.
    virtual void spare_op_a() {}
    virtual int spare_op_b() { return 0; }
};

} // namespace mppi
