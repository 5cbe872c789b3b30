/*
 * Sets up a window with known pictures and a recording listener for the control tests, and reads
 * back what was painted. Pictures are built as resources in memory and loaded through the real
 * factory, each with a blue that names it. A test places a control, acts on the window, and then
 * asks for pixels, layers, events or timer ticks. Paint and clock move on in these readings, so
 * their order counts.
 */
#include "tests/gui_toolkit/controls/panel.h"

#include "gui_toolkit/font_factory.h"
#include "gui_toolkit/mouse_compat_mgr.h"
#include "gui_toolkit/pic_data_factory.h"
#include "tests/support/apic_fixture.h"
#include "tests/support/fake_system.h"

#include <random>

using namespace pengui;

namespace test {
namespace {

constexpr int longest_layer = 16;

} // namespace

double Recorder::apply_value(double value, int tag) {
    record("value", tag);
    return value;
}

void Recorder::pressed(int tag) {
    record("press", tag);
    // Forcing gets the model's value in even when this listener vetoes changes. Tag 1 tells it
    // from the user's own change.
    if (model) {
        get_control()->force_value_from_outside(*model, 1);
    }
}

void Recorder::notify(NotifyCode code, const MouseClick* /*click*/) {
    record("notify", static_cast<int>(code));
    // The callback may destroy the control or throw, so nothing comes after it.
    if (on_notify) {
        on_notify();
    }
}

void Recorder::before_message(const MessageInterface& message) {
    timer_ticks += message.as<Notify>() != nullptr ? 1 : 0;
}

void Recorder::record(const std::string& what, int number) {
    const std::string event = what + " " + std::to_string(number);
    // Only neighbours are merged: a long glide leaves one "value 50", but a press and value made
    // twice leave four events.
    if (events_.empty() || events_.back() != event) {
        events_.push_back(event);
    }
}

Pictures::Pictures() {
    reset_system();
}

Pictures::~Pictures() {
    reset_system();
}

Picture Pictures::solid(const Rect& box, int blue) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < box.width() * box.height(); ++i) {
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(blue), 0, 0, 255});
    }
    return load(box, pixels);
}

Picture Pictures::noise(const Rect& box) {
    // The count of pictures so far seeds the generator, so each picture differs and each run
    // repeats. It starts from 1 because this generator treats a seed of 0 like 1.
    std::minstd_rand random(data_.size() + 1);
    std::vector<std::uint8_t> pixels(sizeof(Pixel) * box.width() * box.height());
    for (std::uint8_t& byte : pixels) {
        byte = static_cast<std::uint8_t>(random());
    }
    return load(box, pixels);
}

Picture Pictures::layer(int number) {
    // Bar 1 is 16 pixels long and bar 16 a single one, so numbers have to stay within 1 to 16.
    return solid({0, 0, longest_layer + 1 - number, 1}, number);
}

const FontInterface& Pictures::block_font() {
    constexpr Point glyph{3, 8};
    constexpr int width = 128 * glyph.x;
    std::vector<std::uint8_t> strip(width * glyph.y, 255);
    // The row below the glyphs switches between 0 and 1 every 3 pixels, so that neighbouring
    // characters differ: 0, 0, 0, 1, 1, 1.
    for (int x = 0; x < width; ++x) {
        strip.push_back(x / glyph.x % 2);
    }
    add_resource(apic::resource_type, "font", make_apic(apic::unicolor_font, {width, glyph.y + 1}, strip));
    font_ = FontFactory::get_instance().load("font");
    return *font_;
}

Picture Pictures::load(const Rect& box, const std::vector<std::uint8_t>& pixels) {
    // The name has to be new for each picture, and data_ grows by one with each load.
    const std::string name = "picture_" + std::to_string(data_.size());
    add_resource(apic::resource_type, name, make_apic(apic::alpha_24, box.size(), pixels));
    data_.push_back(PicDataFactory::get_instance().load(name.c_str()));
    Picture picture;
    picture.set_data(data_.back().get());
    // A box from -4, -4 gets its origin at 4, 4 within the picture, so the pixels land where the
    // box says.
    picture.set_origin(Point{} - box.top_left());
    return picture;
}

Panel::Panel() {
    MouseCompatMgr::get_instance().set_mouse_compat(MouseCompat::enhanced);
    // A new timer is due at once only on a clock that has run for its period.
    advance_clock(1);
    background.set_picture(pictures.solid(Rect::at({}, window.get_size()), 0));
    background.set_position({0, 0});
    group.set_position({30, 20});
    window.set_background_root(&background);
    window.set_control_root(&group);
    window.open(this);
}

void Panel::place(ControlInterface& control, const Rect& box) {
    control.set_box(box);
    // Positions count from the group at 30, 20, so the control gets 70, 60 to land at 100, 80.
    control.set_position(origin - group.get_position());
    control.set_listener(&listener);
    group.add(control);
    group.update_layout();
}

int Panel::blue_at(Point point) {
    window.paint();
    return window.pixel_at(origin + point).b;
}

std::vector<int> Panel::layers(Point point) {
    std::vector<int> seen;
    // From right to left each step can uncover one more bar: x = 15 is reached by bar 1 alone, x =
    // 14 by bars 1 and 2. A bar painted before a longer one lies hidden under it and is missing
    // from the list.
    for (int x = longest_layer - 1; x >= 0; --x) {
        const int number = blue_at(point + Point{x, 0});
        if (number != 0 && (seen.empty() || seen.back() != number)) {
            seen.push_back(number);
        }
    }
    return seen;
}

bool Panel::timer_runs() {
    // Ticks from before do not count; a live timer has to send a new one within 0.2 seconds.
    listener.timer_ticks = 0;
    window.run_for(0.2);
    return listener.timer_ticks > 0;
}

} // namespace test
