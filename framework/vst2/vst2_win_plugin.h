#pragma once

#include "framework/bkg_container.h"
#include "framework/bkg_thread.h"
#include "framework/vst2/vst2_plugin.h"

#include <atomic>
#include <memory>
#include <string>

namespace mppi {

class Vst2WinEditor;

/// Completes the plug-in object with its editor window and its background thread.
class Vst2WinPlugin final : public Vst2Plugin {
public:
    Vst2WinPlugin(vst2::HostCallback callback, PluginParts parts);
    ~Vst2WinPlugin() override;

    /// Null without an editor.
    Vst2WinEditor* get_editor() const { return editor_; }

    /// See HostDspInterface.
    int start_bkg_task();
    void stop_bkg_task();

    void fxIdle() override;

private:
    class BkgGesture;
    class DspTask;

    void set_editor_tempo(double tempo) override;
    std::string get_plugin_dir() const override;

    Vst2WinEditor* editor_ = nullptr;
    /// When false, the host's idle calls end the edits.
    bool use_bkg_thread_;
    /// Null when the DSP has none.
    std::shared_ptr<DspTask> dsp_task_;
    std::atomic<bool> dsp_task_started_ = false;
    std::shared_ptr<BkgContainer> bkg_container_ = std::make_shared<BkgContainer>();
    BkgThreadWin32 bkg_thread_;
};

} // namespace mppi
