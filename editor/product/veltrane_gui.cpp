/*
 * Assembles the editor's screen and keeps its controls in step with the DSP's parameters. The
 * host, the DSP and the window must be set first; then init() loads the skin's pictures and fonts,
 * and set_default_state() connects the sections, lays them out and fills the window. From then on
 * update_param() leaves only a priority in the parameter's record, and the window's poll moves the
 * controls that differ from their parameters.
 */
#include "editor/product/veltrane_gui.h"

#include "effect/param_index.h"
#include "framework/info_keys.h"
#include "framework/params/plugin_internal.h"

#include <initializer_list>
#include <stdexcept>

namespace {

/// The pictures of the states that set_param_state() selects. Every skin has them.
constexpr const char* state_marks[] = {nullptr, "tl_01_1", "tl_01_0"};

} // namespace

VeltraneGui::VeltraneGui(const skins::Skin& skin) : skin_(skin), info_(skin.web), grid_(skin.cells) {}

void VeltraneGui::set_dsp(mppi::DspInterface* dsp) {
    dsp_ = dsp;
    // Built at full size and moved in as a whole, because a record holds an atomic and so can be
    // neither copied nor moved, which resize() would require. The new records have no control or
    // listener yet.
    meta_controls_ = std::vector<mppi::MetaControl>(dsp->get_nbr_params());
}

void VeltraneGui::init() {
    host_->init();
    if (load_pictures(skin_.pictures) != 0 || load_fonts(skin_.fonts) != 0) {
        throw std::runtime_error("VeltraneGui::init() : Cannot initialize GUI.");
    }
}

void VeltraneGui::set_default_state() {
    if (!built_ && build_screen() != 0) {
        throw std::runtime_error("VeltraneGui::set_default_state() : Cannot build GUI.");
    }
    built_ = true;
}

int VeltraneGui::build_screen() {
    // Takes the host and DSP pointers and a view of the records, so both must be set by now. A
    // later set_dsp() would replace the records under that view.
    master_ = mppi::MasterMgr(meta_controls_, host_.get(), dsp_);

    const std::initializer_list<GuiSection*> sections = {&info_,   &edit_, &presets_, &tempo_,
                                                         &effect_, &lfo_,  &env_,     &delay_};
    // Two passes, so that every section has its owner and has connected before the first layout()
    // runs.
    for (GuiSection* section : sections) {
        section->set_owner(*this);
        section->connect();
    }
    for (GuiSection* section : sections) {
        section->layout();
    }
    info_.attach_setup_mgr();
    // Comes after the connecting, because it dereferences the control of every record.
    add_state_marks();
    fill_window();
    return 0;
}

void VeltraneGui::add_state_marks() {
    constexpr int nbr_states = std::size(state_marks);
    for (const mppi::MetaControl& meta : meta_controls_) {
        pengui::ControlInterface& control = *meta.get_control();
        control.resize_picture_list(nbr_states);
        // Starts at 1 because state 0 has no picture: its name is null, and a string view must not
        // be made from that.
        for (int state = 1; state < nbr_states; ++state) {
            control.set_picture_list_entry(state, use_picture(state_marks[state]));
        }
        control.select_picture(0);
    }
}

void VeltraneGui::fill_window() {
    const pengui::Rect screen = to_rect(skin_.screen);
    background_.set_picture(use_picture(skin_.background));
    background_.set_position(screen.top_left());
    grid_.use_root().set_position(screen.top_left());

    window_->set_background_root(&background_);
    window_->set_control_root(&grid_.use_root());
    window_->set_window_size(screen.size());
    window_->set_size(screen.size());
    window_->set_poll([this] { follow_params(); });
    // The sound that the user asked for with a memory does not wait for the editor to open again.
    window_->set_closing([this] { presets_.finish_fades(); });
}

void VeltraneGui::bind_param_control(mppi::NumParamMgrInterface& manager,
                                     mppi::NumValListenerInterface& listener, int index) {
    // Makes a new box at each call, so the value, the unit and the name get one each, all in the
    // edit section's cell.
    const auto make_box = [this]() -> mppi::NumParamMgrInterface::Box {
        return {qrv::mem::make_shared<pengui::TextBox>(), &get_item_edit()};
    };
    manager.set_master(&master_);
    manager.set_param_index(index);
    manager.set_primary_listener(listener);
    manager.set_value_entry_listener(qrv::mem::make_shared<mppi::NumValTbListener>());
    manager.set_value_box(make_box());
    manager.set_unit_box(make_box());
    manager.set_name_box(make_box());
    edit_.style_entry_box(*manager.get_value_box());
    edit_.style_unit_box(*manager.get_unit_box());
    edit_.style_title_box(*manager.get_name_box(), index);
    manager.activate();
}

void VeltraneGui::setup_led(pengui::FlipFlop& led) const {
    setup_toggle(led, skin_.led.value());
    led.disable();
}

int VeltraneGui::open(void* parent) {
    window_->set_resizable(host_->get_num_info(mppi::info_key::can_resize_window) != 0);
    for (mppi::MetaControl& meta : meta_controls_) {
        meta.refresh();
    }
    tempo_.check_host_tempo();
    return window_->open(parent);
}

void VeltraneGui::update_param(int index, float /*value*/, mppi::Priority priority) {
    meta_controls_[index].note_write(priority);
}

void VeltraneGui::follow_params() {
    // The order of the condition below matters: pick_up() is what moves the control, so it has to
    // run for every index. With the index tested first, only the tempo would follow its parameter.
    for (int index = 0; index < std::ssize(meta_controls_); ++index) {
        // A host that begins to give a tempo shows in the parameter, so it need not be asked at every poll.
        if (meta_controls_[index].pick_up() && index == ParamIndex::tempo) {
            tempo_.check_host_tempo();
        }
    }
}

void VeltraneGui::refresh() {
    tempo_.check_host_tempo();
    meta_controls_[ParamIndex::tempo].refresh();
}

void VeltraneGui::set_param_state(int index, int state) {
    meta_controls_[index].get_control()->select_picture(state);
}

mppi::TimeUnit& VeltraneGui::use_time_unit() const {
    // Throws std::bad_cast if the DSP is not a PluginInternal as well.
    return dynamic_cast<mppi::PluginInternal&>(*dsp_).get_time_unit();
}

void VeltraneGui::set_time_unit(mppi::TimeUnit::Unit unit) {
    use_time_unit().set_unit(unit);
    // Follows set_unit(), since the listeners are handed the unit as it stands at this moment.
    refresh_time_notches();
}

void VeltraneGui::refresh_time_notches() {
    lfo_.use_time_listener().update_time_unit(get_time_unit());
    delay_.use_time_listener().update_time_unit(get_time_unit());
}
