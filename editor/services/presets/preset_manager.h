#pragma once

#include "editor/services/presets/preset_bank_listeners.h"
#include "editor/services/presets/preset_listener_refs.h"
#include "editor/services/presets/preset_memory_listeners.h"
#include "editor/services/presets/preset_selector_listener.h"
#include "editor/services/presets/preset_time_listeners.h"
#include "editor/services/presets/prog_st_ld.h"
#include "framework/presets/bank_manager.h"
#include "gui_toolkit/file_selector.h"

#include <string>
#include <vector>

namespace mppi {

class GuiInterface;

/// The controls that a PresetManager listens to. It owns none of them.
struct PresetControls {
    /// One for each memory.
    std::vector<pengui::ControlInterface*> memory_buttons;
    /// While it is on, the next memory that is selected is stored and not recalled.
    pengui::ControlInterface& mode;
    pengui::ControlInterface& load_button;
    pengui::ControlInterface& save_button;
    pengui::ControlInterface& fade_pot;
    pengui::TextBox& fade_box;
};

/// The editor's preset memories: a small bank of its own, apart from the programs that the host lists, with
/// the listeners that store, recall, load and save it. Editor's thread only.
class PresetManager {
public:
    static constexpr int missing_resource = -1;

    explicit PresetManager(int nbr_mem);

    /// `stld` is not owned, and null stands for ProgStLdDefault. The memories start with the programs of the
    /// built-in bank `bank_resource`, if not null, and otherwise with the current sound. Returns 0,
    /// missing_resource or a BankError; the manager works in any case. Does nothing when it has run already.
    int init(GuiInterface& editor, ProgStLdInterface* stld, const PresetControls& controls,
             const char* bank_resource);
    /// If init() succeeds, also attaches a box that shows and edits the name.
    int init_with_name_box(GuiInterface& editor, ProgStLdInterface* stld, const PresetControls& controls,
                           const char* bank_resource, pengui::TextBox& name_box);
    /// The same, and a button that pops up the list of the memories.
    int init_with_selector(GuiInterface& editor, ProgStLdInterface* stld, const PresetControls& controls,
                           const char* bank_resource, pengui::TextBox& name_box,
                           pengui::ControlInterface& selector_button);
    void deinit();
    /// Plays the end of a running fade now, for an editor that closes.
    void finish_fades() { refs_.finish_all_fades(); }

    int get_nbr_mem() const { return refs_.get_nbr_mem(); }
    /// Replaces as many memories as the bank has programs for.
    void apply_bank(const BankManager& bank);

    /// Where the next file dialog opens.
    void set_bank_dir(const std::string& folder);
    void set_time_decimals(int decimals) { time_display_listener_.set_decimals(decimals); }
    void set_time_width(int width, bool left_align);

private:
    void attach_listeners(const PresetControls& controls);
    int load_built_in_bank(const char* resource);

    GuiInterface* editor_ = nullptr;
    BankManager bank_;
    sys::FileSelector bank_files_;
    ProgStLdDefault default_stld_;
    PresetListenerRefList refs_;
    bool initialised_ = false;

    PresetMemListener mem_listener_;
    PresetSelectorListener selector_listener_;
    std::vector<PresetNumberListener> number_listeners_;
    PresetNameTbListener name_listener_;
    PresetTimeDisplayListener time_display_listener_;
    PresetTimeFaderListener time_fader_listener_;
    PresetLoadBankListener load_listener_{bank_files_, bank_};
    PresetSaveBankListener save_listener_{bank_files_, bank_};
};

} // namespace mppi
