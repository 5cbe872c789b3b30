#pragma once

#include "editor/services/meta_control.h"
#include "editor/services/setup/host_entries.h"
#include "editor/services/setup/info_entries.h"
#include "editor/services/setup/midi_auto_bind_mgr.h"
#include "editor/services/setup/midi_entries.h"
#include "editor/services/setup/settings_entries.h"
#include "gui_toolkit/file_selector.h"

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace mppi {

class GuiInterface;
class HostGuiInterface;

/// Listens to the setup button.
class SetupCtrlListener : public pengui::DefaultEventListener, public SetupComponent {
public:
    using SetupComponent::SetupComponent;

    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;
};

/// The menu behind the editor's setup button. Editor's thread only.
class SetupMgr {
public:
    SetupMgr(bool has_web_entries, bool has_nrpn_entry);
    SetupMgr(const SetupMgr&) = delete;
    SetupMgr& operator=(const SetupMgr&) = delete;

    /// Assembles the menu; once, when every meta control is bound. Nothing is owned, and `web_jump` may be
    /// null in a menu without web entries. Returns 0.
    int attach(GuiInterface& editor, std::span<MetaControl> meta_controls,
               pengui::ControlInterface& setup_button, const WebSiteJumpInterface* web_jump);

    /// Brings the entries up to date and pops the menu up. Modal: this manager may have been destroyed when
    /// it returns the window's answer.
    int refresh();

    /// Puts a node of the product's own, which is not owned, at the end of the menu unless it is there.
    void add_entry(pengui::MenuNodeInterface& node);
    void remove_entry(const pengui::MenuNodeInterface& node);

    // Both are hidden at first.
    void show_au_section(bool visible);
    void show_rtas_section(bool visible);

    GuiInterface* get_editor() const { return editor_; }
    HostGuiInterface* get_host() const { return host_; }
    const WebSiteJumpInterface* get_web_jump() const { return web_jump_; }
    MidiAutoBindMgr& get_autobind_mgr() { return autobind_; }
    std::span<MetaControl> get_metacontrols() const { return metacontrols_; }

private:
    void build_web_section();
    void build_midi_section();
    void append_section(pengui::MenuDelimiter& title, std::initializer_list<SetupEntry*> entries);
    void update_autobind_texts();
    /// A product that hides its parameters from the host has no use for settings files or MIDI learn.
    void disable_if_parameters_hidden();
    bool has_midi() const;

    bool has_web_entries_;
    bool has_nrpn_entry_;
    GuiInterface* editor_ = nullptr;
    HostGuiInterface* host_ = nullptr;
    const WebSiteJumpInterface* web_jump_ = nullptr;
    std::span<MetaControl> metacontrols_;
    MidiAutoBindMgr autobind_;
    SetupCtrlListener ctrl_listener_{*this};
    sys::FileSelector settings_files_;
    pengui::MenuList root_;
    std::vector<const pengui::MenuNodeInterface*> extra_entries_;

    // The menu, from the top.
    SetupMLAbout about_{*this};

    pengui::MenuDelimiter web_title_{"Quarvel on the web"};
    std::array<SetupMLWebSite, 4> web_pages_{{{*this, "Product info...", WebPage::product_info},
                                              {*this, "Updates...", WebPage::updates},
                                              {*this, "Documentation...", WebPage::documentation},
                                              {*this, "Presets...", WebPage::presets}}};

    pengui::MenuDelimiter settings_title_{"Settings"};
    SetupMLLoadSettings load_settings_{*this, settings_files_};
    SetupMLSaveSettings save_settings_{*this, settings_files_};
    SetupMLAutoloadSettings autoload_{*this};
    SetupMLCompatibleMouse mouse_{*this};

    pengui::MenuDelimiter midi_title_{"MIDI"};
    SetupMLMidiAutoBind auto_bind_{*this};
    SetupMLMidiUnBind un_bind_{*this};
    MidiDeviceMenu inputs_{*this, "Input device", MidiDirection::input};
    MidiDeviceMenu outputs_{*this, "Output device", MidiDirection::output};
    SetupMLMidiNrpnComp nrpn_{*this};

    pengui::MenuDelimiter au_title_{"Audio Unit"};
    SetupMLAuAutoComp au_{*this};

    pengui::MenuDelimiter rtas_title_{"RTAS"};
    SetupMLRtasShowAuto rtas_{*this};
};

} // namespace mppi
