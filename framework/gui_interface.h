#pragma once

#include "framework/host_gui_interface.h"
#include "framework/priority.h"

#include <memory>

namespace pengui {
class WindowInterface;
}

namespace mppi {

class BankManager;
class DspInterface;

/// In pixels.
struct EditorSize {
    int width = 0;
    int height = 0;
};

/// The product's editor as the framework sees it. Editor's thread only, unless said otherwise.
class GuiInterface {
public:
    virtual ~GuiInterface() = default;

    /// The host, the DSP and the window have been set, and the DSP is initialised.
    virtual void init() = 0;
    virtual void set_default_state() = 0;
    /// Also called when init() has failed or never ran.
    virtual void deinit() = 0;

    virtual HostGuiInterface* get_host() const = 0;
    virtual void set_host(std::unique_ptr<HostGuiInterface> host) = 0;
    virtual DspInterface* get_dsp() const = 0;
    virtual void set_dsp(DspInterface* dsp) = 0;
    virtual pengui::WindowInterface* get_window() const = 0;
    virtual void set_window(std::unique_ptr<pengui::WindowInterface> window) = 0;

    virtual EditorSize get_size() const = 0;
    /// The size in a host that can resize the window.
    virtual EditorSize get_size_resizable() const = 0;

    /// Shows the editor inside the host's window `parent`. Returns 0 on success.
    virtual int open(void* parent) = 0;
    virtual void close() = 0;

    /// The DSP's parameter `index` now has the normalized `value`. Called on the writer's thread, which may
    /// be the audio thread: it must not allocate, lock, wait or touch a control.
    virtual void update_param(int index, float value, Priority priority) = 0;
    /// The DSP has handed a bank over. Called on the thread that did so.
    virtual void bank_changed(const BankManager& bank) = 0;
    virtual void refresh() = 0;
    virtual void set_param_state(int index, int state) = 0;

    /// Reserved: the framework does not call it.
    virtual void spare_op() {}
};

} // namespace mppi
