/*
 * Translates a skin's descriptions into calls on the toolkit's controls. `place` sets position and
 * box, and the `dress` overloads then load pictures by name and offset and set the rest of the
 * look. Knobs and faders share `dress_pot`, and controls with frames share `set_frames`. A pot
 * chosen at run time is made by `make_pot` and must later be dressed with a look of the same kind.
 */
#include "editor/product/stylist.h"

namespace {

constexpr int knob_drag_range = 256;
constexpr float pot_fine_factor = 1.0F / 32;
constexpr float pot_spin_speed = 1;

// Offset in the picture table from a picture to its pressed form, which comes right after it.
constexpr int pressed_form = 1;

} // namespace

pengui::Picture Stylist::find_picture(const char* name) const {
    // A null name gives an empty picture, so looks can leave optional pictures out.
    return name != nullptr ? resources_.use_picture(name) : pengui::Picture();
}

void Stylist::set_frames(auto& control, const skins::Frames& frames) const {
    const bool in_turn = frames.order.empty();
    // An explicit order sets the number of frames too, so it may repeat or omit pictures of the
    // run.
    const int nbr_frames = in_turn ? frames.count : static_cast<int>(frames.order.size());
    control.set_nbr_frames(nbr_frames);
    for (int i = 0; i < nbr_frames; ++i) {
        // With 4 pictures to a run and 2 runs skipped, frame 1 in turn uses offset 2 * 4 + 1 = 9.
        // If the order begins with 3, frame 0 uses 8 + 3 = 11.
        const int offset = frames.skipped_runs * frames.count + (in_turn ? i : frames.order[i]);
        control.set_frame_picture(i, resources_.use_picture(frames.first, offset));
    }
}

void Stylist::dress_pot(pengui::PotInterface& pot, const auto& look) const {
    pot.set_background_picture(find_picture(look.background));
    pot.set_active_picture(find_picture(look.active));
    pot.set_drag_picture(find_picture(look.drag));
    pot.set_fine_factor(pot_fine_factor);
    pot.set_spin_speed(pot_spin_speed);
}

std::unique_ptr<pengui::PotInterface> Stylist::make_pot(const skins::PotLook& look) {
    // Only the kind of look is read here; the pictures and sizes wait for `dress`.
    if (std::holds_alternative<skins::KnobLook>(look)) {
        return std::make_unique<pengui::Knob>();
    }
    return std::make_unique<pengui::Fader>();
}

void Stylist::place(pengui::ControlInterface& control, const skins::Placement& placement) {
    control.set_box(to_rect(placement.box));
    control.set_position({placement.position.x, placement.position.y});
}

void Stylist::dress(pengui::Knob& knob, const skins::KnobLook& look) const {
    dress_pot(knob, look);
    knob.set_drag_range(knob_drag_range);
    // The pointer starts at 0.625 of a turn, or 225 degrees, and goes three quarters of a turn
    // clockwise, ending at -45 degrees.
    knob.set_angle_range(skins::knob_angle_start, skins::knob_angle_span);

    set_frames(knob, look.frames);
    knob.set_frames_angle_start(look.frames_angle_start);
    knob.set_frames_angle_span(look.frames_angle_span);
    knob.set_rotate_frames(look.rotate_frames);

    knob.set_pointer_picture(find_picture(look.pointer));
    knob.set_radius(look.pointer_radius);
    knob.set_rotate_pointer(look.rotate_pointer);
}

void Stylist::dress(pengui::Fader& fader, const skins::FaderLook& look) const {
    dress_pot(fader, look);
    fader.set_handle_picture(find_picture(look.handle));
    fader.set_vertical(false);
    fader.set_travel(look.travel);
}

void Stylist::dress(pengui::PotInterface& pot, const skins::PotLook& look) const {
    if (const auto* knob_look = std::get_if<skins::KnobLook>(&look)) {
        // A pot of the other kind makes this cast throw `std::bad_cast`.
        dress(dynamic_cast<pengui::Knob&>(pot), *knob_look);
    } else {
        dress(dynamic_cast<pengui::Fader&>(pot), std::get<skins::FaderLook>(look));
    }
}

void Stylist::dress(pengui::FlipFlop& flip_flop, const skins::FlipFlopLook& look) const {
    set_frames(flip_flop, look.frames);
    flip_flop.set_transition_time(look.transition_time);
    flip_flop.set_background_picture(find_picture(look.background));
}

void Stylist::dress(pengui::PushButton& button, const skins::PushButtonLook& look) const {
    set_frames(button, look.frames);
    if (look.animation_time) {
        button.set_animation_time(*look.animation_time);
    }
}

void Stylist::dress(pengui::Switch& selector, const skins::SwitchLook& look) const {
    selector.set_background_picture(find_picture(look.background));
    const auto nbr_keys = static_cast<int>(look.position_of_key.size());
    selector.set_nbr_positions(nbr_keys);
    for (int key = 0; key < nbr_keys; ++key) {
        // Pictures are loaded in key order but assigned by position: if entry 3 of the list is 7,
        // the fourth picture goes to position 7. The list must name each position from 0 to its
        // size less one once, or some position gets no picture.
        selector.set_position_picture(look.position_of_key[key], resources_.use_picture(look.keys, key));
    }
}

void Stylist::dress(pengui::Spin& spin, const skins::SpinLook& look) const {
    spin.set_up_picture(resources_.use_picture(look.up));
    spin.set_up_pressed_picture(resources_.use_picture(look.up, pressed_form));
    spin.set_drag_picture(resources_.use_picture(look.drag));
    spin.set_drag_pressed_picture(resources_.use_picture(look.drag, pressed_form));
    spin.set_down_picture(resources_.use_picture(look.down));
    spin.set_down_pressed_picture(resources_.use_picture(look.down, pressed_form));
    spin.set_drag_first(false);
}

void Stylist::dress(pengui::TextBox& box, const skins::TextLook& look) const {
    // Without its own text area the text fills the control's box, which is why `place` has to come
    // before `dress`.
    const pengui::Rect area = look.text_area ? to_rect(*look.text_area) : box.get_box();
    // The offset is the negated corner: an area that starts at (4, 2) gives (-4, -2).
    box.set_text_offset(pengui::Point{} - area.top_left());
    box.set_text_area(area.size());
    box.set_font(resources_.get_font(look.font));
    box.set_colour(look.colour);
    box.set_alignment(look.alignment);
}
