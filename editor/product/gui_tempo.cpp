/*
 * Links the spin, the text box and the sync switch to their listeners, then lays them out. The
 * spin joins its cell only while the host reports no tempo, and the box is editable under the same
 * condition.
 */
#include "editor/product/gui_tempo.h"

#include "editor/product/veltrane_gui.h"
#include "effect/param_index.h"
#include "effect/product_params.h"
#include "framework/dsp_interface.h"
#include "framework/info_keys.h"

namespace {

// One BPM as a share of the whole range: over a range of 200 BPM it would be 0.005.
constexpr double one_bpm = 1.0 / (ParamTempo::max_tempo - ParamTempo::min_tempo);
constexpr double big_step = 5 * one_bpm;

} // namespace

void GuiTempo::connect() {
    // Both listeners reach the editor through their owner when a value arrives.
    spin_listener_.set_owner(get_owner());
    sync_listener_.set_owner(get_owner());
    get_owner().get_master().bind(spin_, spin_listener_, ParamIndex::tempo);
    box_.set_listener(&box_listener_);
    sync_.set_listener(&sync_listener_);
}

void GuiTempo::layout() {
    const skins::Skin::Tempo& skin = get_skin().tempo;
    // Styled but not added, because `check_host_tempo` decides whether it goes into the cell.
    get_stylist().style(spin_, skin.spin);
    spin_.set_small_step(one_bpm);
    spin_.set_big_step(big_step);
    box_.set_edit_prompt("Tempo :");
    add(box_, skin.box);
    add(sync_, skin.sync);

    check_host_tempo();
    sync_listener_.refresh();
}

void GuiTempo::check_host_tempo() {
    const bool wanted = get_owner().get_dsp()->get_host()->get_num_info(mppi::info_key::can_tempo) == 0;
    // Repeated calls with the same answer must not add or remove the spin twice.
    if (wanted == spin_shown_) {
        return;
    }
    pengui::CtrlGroupItem& cell = get_owner().get_item_tempo();
    if (wanted) {
        cell.add(spin_);
        cell.update_layout();
        box_.enable();
    } else {
        cell.remove(spin_);
        box_.disable();
    }
    cell.invalidate_all();
    box_.set_editable(wanted);
    spin_shown_ = wanted;
}
