#include "framework/vst2/vst2_win_plugin.h"

#include "foundation/mutex.h"
#include "foundation/path.h"
#include "foundation/system.h"
#include "foundation/txt/string_utils.h"
#include "framework/contain_exceptions.h"
#include "framework/vst2/vst2_win_editor.h"

#include <string_view>
#include <utility>

namespace mppi {
namespace {

using qrv::txt::equal_nocase;

/// This host needs its edits ended on one of its own threads.
bool ends_edits_when_idle(vst2::HostLink& host) {
    return equal_nocase(host.get_vendor(), "Ableton") && equal_nocase(host.get_product(), "Live");
}

bool names_library(std::string_view path) {
    constexpr std::string_view extension = ".dll";
    return path.size() > extension.size() &&
           equal_nocase(path.substr(path.size() - extension.size()), extension);
}

} // namespace

// The thread may outlive the plug-in, so neither of its tasks refers to it.

class Vst2WinPlugin::BkgGesture final : public BkgInterface {
public:
    explicit BkgGesture(std::shared_ptr<HostEdits> edits) : edits_(std::move(edits)) {}

    void process() override { edits_->end_released(); }

private:
    std::shared_ptr<HostEdits> edits_;
};

/// Runs the DSP's task until it is retired.
class Vst2WinPlugin::DspTask final : public BkgInterface {
public:
    explicit DspTask(std::unique_ptr<BkgInterface> task) : task_(std::move(task)) {}

    void process() override {
        const qrv::sys::CritSec lock(mutex_);
        if (task_) {
            task_->process();
        }
    }

    /// Waits for a pass that is under way.
    void retire() {
        const qrv::sys::CritSec lock(mutex_);
        task_.reset();
    }

private:
    qrv::sys::Mutex mutex_;
    std::unique_ptr<BkgInterface> task_;
};

Vst2WinPlugin::Vst2WinPlugin(vst2::HostCallback callback, PluginParts parts)
    : Vst2Plugin(callback, std::move(parts)), use_bkg_thread_(!ends_edits_when_idle(host())) {
    if (GuiInterface* gui = get_gui()) {
        auto editor = std::make_unique<Vst2WinEditor>(*gui);
        editor_ = editor.get();
        setEditor(std::move(editor));
    }
    if (auto task = use_dsp().get_bkg_task()) {
        dsp_task_ = std::make_shared<DspTask>(std::move(task));
    }
    bkg_container_->set_owner(&use_dsp());
    if (use_bkg_thread_) {
        auto gesture = std::make_shared<BkgGesture>(get_edits());
        gesture->set_owner(&use_dsp());
        bkg_container_->add(std::move(gesture));
    }
    bkg_thread_.set_handler(bkg_container_);
    // Without the thread the sound is the same, and the edits still end when the plug-in closes.
    bkg_thread_.start();
}

Vst2WinPlugin::~Vst2WinPlugin() {
    const bool host_responds = bkg_thread_.stop();
    if (dsp_task_) {
        contain_exceptions([this] { dsp_task_->retire(); });
    }
    if (editor_ != nullptr && editor_->isOpen()) {
        contain_exceptions([this] { editor_->close(); });
    }
    if (host_responds) {
        contain_exceptions([this] { get_edits()->end_all(); });
    } else {
        // The host has not come back from ending one edit, and would hold this thread up over the next.
        get_edits()->abandon_all();
    }
    deinit();
}

int Vst2WinPlugin::start_bkg_task() {
    if (!dsp_task_ || dsp_task_started_.exchange(true)) {
        return -1;
    }
    bkg_container_->add(dsp_task_);
    return 0;
}

void Vst2WinPlugin::stop_bkg_task() {
    if (dsp_task_started_.exchange(false)) {
        bkg_container_->remove_last();
    }
}

void Vst2WinPlugin::fxIdle() {
    if (!use_bkg_thread_) {
        process_gestures();
    }
}

void Vst2WinPlugin::set_editor_tempo(double tempo) {
    editor_->set_tempo(tempo);
}

std::string Vst2WinPlugin::get_plugin_dir() const {
    std::string dir = host().get_directory();
    if (dir.empty()) {
        return sys::get_dir(sys::get_module_file_name());
    }
    // Some hosts answer with the library's file in place of its folder.
    if (names_library(dir)) {
        dir = sys::get_dir(dir);
    }
    if (dir.ends_with('\\') || dir.ends_with('/')) {
        dir.pop_back();
    }
    return dir;
}

} // namespace mppi
