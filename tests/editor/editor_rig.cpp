/*
 * Plays the host and the user for the product's editor: a scripted host loads the plug-in, and a
 * fake window takes the mouse and the typing. load() has to come first, since it sets the pointer
 * through which controls, places and the window are reached. A gesture turns a parameter index or
 * a skin placement into a screen point and acts on the window there; the pot gestures and type()
 * then move the clock, so that the editor's timers can react.
 */
#include "tests/editor/editor_rig.h"

#include "plugin/create_veltrane.h"
#include "skins/full/skin.h"
#include "skins/small/skin.h"
#include "tests/support/fake_system.h"
#include "tests/support/fake_threads.h"

#include <cmath>
#include <stdexcept>

namespace test {
namespace {

/// For a pot to reach the place to which it was dragged.
constexpr double settling_time = 1;

// Runs as an argument of the EditorRig constructor, so the reset is over before the rig has a host
// or registers its resource sets.
const SkinCase& on_fresh_system(const SkinCase& row) {
    reset_system();
    return row;
}

bool is_fader(const pengui::ControlInterface& control) {
    return dynamic_cast<const pengui::Fader*>(&control) != nullptr;
}

} // namespace

constinit const std::array<SkinCase, 2> skin_cases{
    {{"full", skins::full::skin}, {"small", skins::small::skin}}};

EditorRig::EditorRig(const SkinCase& row) : skin(row.skin) {
    add_resource_set("presets");
    add_resource_set(row.name);
}

bool EditorRig::load() {
    // Ownership leaves with the returned pointer, and gui_ merely observes. A first load whose
    // VeltraneGui constructor throws leaves it null.
    const auto make_editor = [this] {
        auto editor = std::make_unique<VeltraneGui>(skin);
        gui_ = editor.get();
        return editor;
    };
    return host.load([&](vst2::HostCallback callback) {
        return create_veltrane(callback, {.make_editor = make_editor, .with_midi = with_midi});
    });
}

bool EditorRig::open() {
    return host.dispatch(vst2::Opcode::editor_open, 0, 0, this) != 0;
}

void EditorRig::close() {
    host.dispatch(vst2::Opcode::editor_close);
}

void EditorRig::start() {
    if (!load() || !open()) {
        throw std::runtime_error("The editor does not open");
    }
    host.take_edits();
}

pengui::ControlInterface& EditorRig::control(int index) const {
    return *gui_->get_meta_controls()[index].get_control();
}

const pengui::TextBox& EditorRig::box_at(const skins::Placement& placement) const {
    const auto* box = dynamic_cast<pengui::TextBox*>(control_at(placement));
    if (box == nullptr) {
        throw std::logic_error("There is no text box");
    }
    return *box;
}

pengui::ControlInterface* EditorRig::control_at(const skins::Placement& placement) const {
    const pengui::CtrlGroupItem& cell = gui_->get_item(placement.cell);
    for (int i = 0; i < cell.get_control_count(); ++i) {
        pengui::ControlInterface& candidate = cell.get_control(i);
        // A control's box is relative to its position, hence the sum. The match is exact, and the
        // first control that fits wins.
        if (candidate.get_box() + candidate.get_position() == to_rect(placement.screen_box())) {
            return &candidate;
        }
    }
    return nullptr;
}

pengui::Point EditorRig::centre_of(const skins::Placement& placement) {
    // The part of a box outside its cell cannot be hit: a box from x = 10 to 50 in a cell that
    // ends at 40 gives 25, not 30.
    const pengui::Rect rect = to_rect(placement.screen_box()).intersection(to_rect(placement.cell));
    return {(rect.x0 + rect.x1) / 2, (rect.y0 + rect.y1) / 2};
}

pengui::Point EditorRig::grip_of(int index) const {
    const pengui::ControlInterface& pot = control(index);
    if (!is_fader(pot)) {
        return pot.get_position() + pengui::Point{0, -2};
    }
    // The handle moves with the value: with a travel of 100, the value 0.25 puts it 25 pixels to
    // the right. The travel is that of the dry/wet look, whatever the index.
    const int travel = std::get<skins::FaderLook>(skin.effect.dry_wet.look).travel;
    return pot.get_position() + pengui::Point{static_cast<int>(std::lround(pot.get_value() * travel)), 0};
}

pengui::Point EditorRig::spin_point_of(int index) const {
    const pengui::ControlInterface& pot = control(index);
    if (is_fader(pot)) {
        return grip_of(index) + pengui::Point{-30, 0};
    }
    const pengui::Rect box = pot.get_box();
    return pot.get_position() + pengui::Point{box.x0 + 2, box.y1 - 2};
}

pengui::Point EditorRig::tempo_up_arrow() const {
    return {centre_of(skin.tempo.spin.placement).x, skin.tempo.spin.placement.screen_box().y0 + 1};
}

void EditorRig::touch(int index) const {
    window().click(grip_of(index));
    poll();
}

void EditorRig::hold_and_drag(int index, int pixels) const {
    window().press(grip_of(index));
    // The first move of a drag may only tell where the mouse is.
    window().move_by({});
    // Higher is to the right on a fader but up, where y falls, on a knob: 30 pixels become {30, 0}
    // or {0, -30}.
    window().move_by(is_fader(control(index)) ? pengui::Point{pixels, 0} : pengui::Point{0, -pixels});
    wait(settling_time);
}

void EditorRig::drag(int index, int pixels) const {
    hold_and_drag(index, pixels);
    window().release();
    poll();
}

void EditorRig::type(const skins::Placement& placement, const std::string& text) const {
    click(placement);
    window().line_editor.enter(text);
    poll();
}

void EditorRig::wait(double seconds) const {
    window().run_for(seconds);
    run_background_pass();
}

void EditorRig::wait_until_shown(int index) const {
    constexpr int longest_ms = 100;
    // The control holds a double and the host a float, so they are compared as floats. A value
    // already shown costs no time; otherwise up to 100 steps of a millisecond pass before this
    // throws.
    for (int ms = 0; static_cast<float>(control(index).get_value()) != host.get_param(index); ++ms) {
        if (ms == longest_ms) {
            throw std::logic_error("The editor does not show the parameter");
        }
        window().run_for(0.001);
    }
}

void EditorRig::process() const {
    std::array<float, 64> left{};
    std::array<float, 64> right{};
    host.process(left, right);
}

EditorTest::EditorTest() : EditorRig(on_fresh_system(GetParam())) {}

} // namespace test
