/*
 * Carries tempo changes between the spin, the text box and the editor. Typed text is converted and
 * sent through the spin, whose listener then rewrites the box and refreshes the time notches. The
 * sync switch sets the editor's time unit, and `refresh` does the reverse.
 */
#include "editor/product/tempo_listeners.h"

#include "editor/product/veltrane_gui.h"
#include "editor/services/param_texts.h"
#include "framework/params/normalized_param_interface.h"

using Unit = mppi::TimeUnit::Unit;

double TempoCtrlListener::apply_value(double value, int /*tag*/) {
    // Not the text of `value`: while the host sets the tempo, the parameter does not take what it is given.
    box_.set_text(mppi::get_value_text(use_param()));
    get_owner().refresh_time_notches();
    return value;
}

void TempoTextBoxListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code != pengui::NotifyCode::text_accepted) {
        return;
    }
    const mppi::NormalizedParamInterface& tempo = spin_listener_.use_param();
    auto& box = dynamic_cast<pengui::TextBox&>(*get_control());
    const auto typed = tempo.conv_str_to_nrm(box.get_text());
    // Text that does not convert is replaced by the current tempo, and the parameter stays as it
    // was.
    if (!typed) {
        box.set_text(mppi::get_value_text(tempo));
        return;
    }
    spin_listener_.get_control()->set_value(*typed, pengui::tags::gesture);
}

double TempoUnitListener::filter_value(double value, int /*tag*/) {
    // Exactly 0.5 counts as beats.
    get_owner().set_time_unit(value < 0.5 ? Unit::seconds : Unit::beats);
    return value;
}

void TempoUnitListener::refresh() {
    constexpr int highest_tag = 255;
    // Any unit other than seconds shows as synced.
    const bool synced = get_owner().get_time_unit().get_unit() != Unit::seconds;
    get_control()->set_value_from_outside(synced ? 1 : 0, highest_tag);
}
