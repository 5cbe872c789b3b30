#pragma once

#include "editor/product/looks.h"
#include "editor/services/graph_rsc_mixin.h"
#include "gui_toolkit/controls/fader.h"
#include "gui_toolkit/controls/flip_flop.h"
#include "gui_toolkit/controls/knob.h"
#include "gui_toolkit/controls/push_button.h"
#include "gui_toolkit/controls/spin.h"
#include "gui_toolkit/controls/switch.h"
#include "gui_toolkit/controls/text_box.h"

#include <memory>

constexpr pengui::Rect to_rect(const skins::Area& area) {
    return {area.x0, area.y0, area.x1, area.y1};
}

/// Gives controls the looks that a skin describes, and the feel that all skins share.
class Stylist {
public:
    explicit Stylist(const mppi::GraphRscMixin& resources) : resources_(resources) {}

    /// A knob or a fader, still without its look.
    static std::unique_ptr<pengui::PotInterface> make_pot(const skins::PotLook& look);

    /// Sets the position and the box; it does not add the control to the cell.
    static void place(pengui::ControlInterface& control, const skins::Placement& placement);

    void dress(pengui::Knob& knob, const skins::KnobLook& look) const;
    void dress(pengui::Fader& fader, const skins::FaderLook& look) const;
    /// `pot` was made for this look.
    void dress(pengui::PotInterface& pot, const skins::PotLook& look) const;
    void dress(pengui::FlipFlop& flip_flop, const skins::FlipFlopLook& look) const;
    void dress(pengui::PushButton& button, const skins::PushButtonLook& look) const;
    void dress(pengui::Switch& selector, const skins::SwitchLook& look) const;
    void dress(pengui::Spin& spin, const skins::SpinLook& look) const;
    /// `box` has been placed.
    void dress(pengui::TextBox& box, const skins::TextLook& look) const;

    template <class Control, class Look>
    void style(Control& control, const skins::Styled<Look>& styled) const {
        place(control, styled.placement);
        dress(control, styled.look);
    }

private:
    pengui::Picture find_picture(const char* name) const;
    void set_frames(auto& control, const skins::Frames& frames) const;
    void dress_pot(pengui::PotInterface& pot, const auto& look) const;

    const mppi::GraphRscMixin& resources_;
};
