#pragma once

#include "editor/product/cell_grid.h"
#include "editor/product/gui_dly.h"
#include "editor/product/gui_edit.h"
#include "editor/product/gui_effect.h"
#include "editor/product/gui_env.h"
#include "editor/product/gui_info.h"
#include "editor/product/gui_lfo.h"
#include "editor/product/gui_presets.h"
#include "editor/product/gui_tempo.h"
#include "editor/product/skin.h"
#include "editor/services/graph_rsc_mixin.h"
#include "editor/services/gui_setup_interface.h"
#include "editor/services/master_mgr.h"
#include "framework/gui_interface.h"
#include "framework/params/time_unit.h"
#include "gui_toolkit/core/background_item.h"
#include "gui_toolkit/core/window_interface.h"

#include <memory>
#include <span>
#include <vector>

/// The frequency shifter's editor, in any skin. It builds its screen once, before there is a window to show;
/// opening and closing only show and hide it.
///
/// No writer of a parameter touches a control. While the editor is open, it looks on the window's timer for
/// controls that differ from their parameters; when it opens, it sets them all.
class VeltraneGui final : public mppi::GuiInterface,
                          public mppi::GraphRscMixin,
                          public mppi::GuiSetupInterface {
public:
    /// The skin is not copied.
    explicit VeltraneGui(const skins::Skin& skin);

    void init() override;
    void set_default_state() override;
    void deinit() override { presets_.deinit(); }

    mppi::HostGuiInterface* get_host() const override { return host_.get(); }
    void set_host(std::unique_ptr<mppi::HostGuiInterface> host) override { host_ = std::move(host); }
    mppi::DspInterface* get_dsp() const override { return dsp_; }
    void set_dsp(mppi::DspInterface* dsp) override;
    pengui::WindowInterface* get_window() const override { return window_.get(); }
    void set_window(std::unique_ptr<pengui::WindowInterface> window) override { window_ = std::move(window); }

    mppi::EditorSize get_size() const override { return {skin_.screen.width(), skin_.screen.height()}; }
    mppi::EditorSize get_size_resizable() const override { return get_size(); }

    int open(void* parent) override;
    void close() override { window_->close(); }

    void update_param(int index, float value, mppi::Priority priority) override;
    void bank_changed(const mppi::BankManager& /*bank*/) override {}
    /// Brings the tempo up to date, and nothing else.
    void refresh() override;
    /// Selects the automation mark on the parameter's control: 0 for none, 1 or 2.
    void set_param_state(int index, int state) override;

    mppi::SetupMgr& use_setup_mgr() override { return info_.use_setup_mgr(); }

    // The rest serves the parts.
    const skins::Skin& get_skin() const { return skin_; }
    const mppi::MasterMgr& get_master() const { return master_; }
    /// By the DSP's parameter index.
    std::span<mppi::MetaControl> get_meta_controls() { return meta_controls_; }

    pengui::CtrlGroupItem& get_item(const skins::Area& cell) { return grid_.use_cell(cell); }
    pengui::CtrlGroupItem& get_item_info() { return get_item(skin_.info.cell); }
    pengui::CtrlGroupItem& get_item_edit() { return get_item(skin_.edit.cell); }
    pengui::CtrlGroupItem& get_item_presets() { return get_item(skin_.presets.cell); }
    pengui::CtrlGroupItem& get_item_tempo() { return get_item(skin_.tempo.cell); }
    pengui::CtrlGroupItem& get_item_effect() { return get_item(skin_.effect.cell); }
    pengui::CtrlGroupItem& get_item_lfo() { return get_item(skin_.lfo.cell); }
    pengui::CtrlGroupItem& get_item_env() { return get_item(skin_.env.cell); }
    pengui::CtrlGroupItem& get_item_delay() { return get_item(skin_.delay.cell); }

    /// Ties the listener's control to the DSP's parameter `index`, and gives the manager its three boxes.
    void bind_param_control(mppi::NumParamMgrInterface& manager, mppi::NumValListenerInterface& listener,
                            int index);

    void setup_knob(pengui::Knob& knob) const { Stylist(*this).dress(knob, skin_.knob); }
    void setup_toggle(pengui::FlipFlop& toggle, const skins::FlipFlopLook& look) const {
        Stylist(*this).dress(toggle, look);
    }
    /// For a skin that has LEDs.
    void setup_led(pengui::FlipFlop& led) const;

    const mppi::TimeUnit& get_time_unit() const { return use_time_unit(); }
    /// Leaves the tempo alone, which the audio thread may be setting.
    void set_time_unit(mppi::TimeUnit::Unit unit);
    /// Tells the time parameters' listeners the unit and the tempo.
    void refresh_time_notches();

private:
    /// Returns 0 on success.
    int build_screen();
    void add_state_marks();
    void fill_window();
    void follow_params();
    mppi::TimeUnit& use_time_unit() const;

    const skins::Skin& skin_;
    std::unique_ptr<mppi::HostGuiInterface> host_;
    mppi::DspInterface* dsp_ = nullptr;

    GuiInfo info_;
    GuiEdit edit_;
    GuiPresets presets_;
    GuiTempo tempo_;
    GuiEffect effect_;
    GuiLfo lfo_;
    GuiEnv env_;
    GuiDly delay_;

    CellGrid grid_;
    pengui::BackgroundItem background_;
    std::vector<mppi::MetaControl> meta_controls_;
    mppi::MasterMgr master_;
    bool built_ = false;

    /// Last, so that it is gone before anything that it could send a message to.
    std::unique_ptr<pengui::WindowInterface> window_;
};
