#pragma once

#include "editor/product/gui_part.h"
#include "editor/product/skin.h"
#include "editor/product/stylist.h"
#include "editor/services/num_param_mgr_interface.h"

#include <optional>
#include <utility>

/// A part that fills a section of the screen with the controls that it owns. The editor gives every section
/// its owner and connects it, and then lays them all out, once.
class GuiSection : public GuiPart {
public:
    /// Ties the controls to what they control.
    virtual void connect() {}
    /// Gives the controls their looks and puts them on the screen.
    virtual void layout() {}

protected:
    /// A parameter's control with all that ties the two together.
    template <class Control, class Listener = mppi::NumValListenerInterface>
    struct ParamControl {
        template <class... Args>
        explicit ParamControl(Args&&... listener_args) : listener(std::forward<Args>(listener_args)...) {}

        mppi::NumParamMgrInterface manager;
        Listener listener;
        Control control;
    };

    const skins::Skin& get_skin() const;
    Stylist get_stylist() const;

    /// `index` is the DSP's.
    void bind(pengui::ControlInterface& control, mppi::NumParamMgrInterface& manager,
              mppi::NumValListenerInterface& listener, int index) const;
    template <class Control, class Listener>
    void bind(ParamControl<Control, Listener>& bound, int index) const {
        bind(bound.control, bound.manager, bound.listener, index);
    }

    // What is added later lies on top.
    template <class Control, class Look>
    void add(Control& control, const skins::Styled<Look>& styled) const {
        get_stylist().style(control, styled);
        add_to_cell(control, styled.placement);
    }
    void add_knob(pengui::Knob& knob, const skins::Placement& placement) const;
    /// An LED for which the skin has no place stays off the screen.
    void add_led(pengui::FlipFlop& led, const std::optional<skins::Placement>& placement) const;

private:
    void add_to_cell(pengui::ControlInterface& control, const skins::Placement& placement) const;
};
