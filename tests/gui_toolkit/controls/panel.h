#pragma once

#include "gui_toolkit/controls/control_interface.h"
#include "gui_toolkit/core/background_item.h"
#include "gui_toolkit/core/ctrl_group_item.h"
#include "gui_toolkit/font_interface.h"
#include "tests/support/fake_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

using Events = std::vector<std::string>;

/// Writes down what it hears, as "press 200", "begin 200", "value 50", "end 200" or "notify 2". Repeats count
/// once.
class Recorder : public pengui::DefaultEventListener {
public:
    /// Brings in the model's value, when there is one.
    void pressed(int tag) override;
    bool may_change(int /*tag*/) override { return !vetoes; }
    void begin_change(int tag) override { record("begin", tag); }
    void end_change(int tag) override { record("end", tag); }
    double apply_value(double value, int tag) override;
    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;
    void before_message(const pengui::MessageInterface& message) override;

    Events take_events() { return std::exchange(events_, {}); }

    bool vetoes = false;
    /// What the model holds, which the control may not show yet.
    std::optional<double> model;
    std::function<void()> on_notify;
    int timer_ticks = 0;

private:
    void record(const std::string& what, int number);

    Events events_;
};

/// Makes pictures with alpha, and keeps their data alive.
class Pictures {
public:
    Pictures();
    ~Pictures();

    /// Fills `box` with an opaque colour that is told by its blue.
    pengui::Picture solid(const pengui::Rect& box, int blue = 255);
    /// Fills `box` with pixels that all differ, in alpha too.
    pengui::Picture noise(const pengui::Rect& box);
    /// A bar from the origin that is the shorter the higher its number, from 1: see Panel::layers().
    pengui::Picture layer(int number);
    /// Every character is a filled block of 3 by 8 pixels.
    const pengui::FontInterface& block_font();

private:
    pengui::Picture load(const pengui::Rect& box, const std::vector<std::uint8_t>& pixels);

    std::vector<std::unique_ptr<pengui::PicDataInterface>> data_;
    std::unique_ptr<pengui::FontInterface> font_;
};

/// An open, black window with one group, which does not lie at the window's origin.
class Panel : public ::testing::Test {
protected:
    /// Where place() puts a control's origin, in the window.
    static constexpr pengui::Point origin{100, 80};

    Panel();

    /// Shows the control at `origin`, with `listener` listening.
    void place(pengui::ControlInterface& control, const pengui::Rect& box);

    /// Paints what the controls asked for, and only that, and reads a pixel given from `origin`.
    int blue_at(pengui::Point point);
    /// The Pictures::layer() bars to be seen there, from the bottom. One drawn too early is covered.
    std::vector<int> layers(pengui::Point point = {});
    /// Whether the listener's control still has a timer.
    bool timer_runs();

    Pictures pictures;
    Recorder listener;
    pengui::BackgroundItem background;
    pengui::CtrlGroupItem group;
    FakeWindow window{{300, 200}};
};

} // namespace test
