#pragma once

#include "editor/product/gui_part.h"
#include "editor/services/listener_base.h"
#include "gui_toolkit/controls/text_box.h"

/// Listens to the tempo spin: the tempo box and the time parameters follow the tempo.
class TempoCtrlListener : public mppi::ListenerBase, public GuiPart {
public:
    explicit TempoCtrlListener(pengui::TextBox& box) : box_(box) {}

    double apply_value(double value, int tag) override;

private:
    pengui::TextBox& box_;
};

/// Listens to the tempo box, and passes a typed tempo on to the spin. A text without a tempo changes nothing.
class TempoTextBoxListener : public pengui::DefaultEventListener {
public:
    explicit TempoTextBoxListener(mppi::ListenerBase& spin_listener) : spin_listener_(spin_listener) {}

    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;

private:
    mppi::ListenerBase& spin_listener_;
};

/// Listens to the sync switch, which chooses between seconds and beats.
class TempoUnitListener : public pengui::DefaultEventListener, public GuiPart {
public:
    double filter_value(double value, int tag) override;
    /// Sets the switch from the time unit.
    void refresh();
};
