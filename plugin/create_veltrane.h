#pragma once

#include "framework/gui_interface.h"
#include "framework/vst2/abi.h"

#include <functional>
#include <memory>

struct VeltraneOptions {
    /// Empty for a plug-in without an editor.
    std::function<std::unique_ptr<mppi::GuiInterface>()> make_editor;
    /// Makes the DSP a MIDI receiver, which brings the framework's MIDI layer to life.
    bool with_midi = false;
};

/// Makes one instance for the host behind `callback` and returns its record; the host's close call deletes
/// it. Null when the host is of no use or anything fails, and then nothing is left behind.
vst2::AEffect* create_veltrane(vst2::HostCallback callback, const VeltraneOptions& options = {}) noexcept;
