#pragma once

#include "editor/product/gui_section.h"
#include "editor/product/tempo_listeners.h"

/// The tempo, which the user may set only in a host that has none, and the switch that syncs times to it.
class GuiTempo : public GuiSection {
public:
    void connect() override;
    void layout() override;

    /// Shows the spin and lets the box be edited exactly when the host has no tempo.
    void check_host_tempo();

private:
    pengui::Spin spin_;
    pengui::TextBox box_;
    pengui::FlipFlop sync_;
    TempoCtrlListener spin_listener_{box_};
    TempoTextBoxListener box_listener_{spin_listener_};
    TempoUnitListener sync_listener_;
    bool spin_shown_ = false;
};
