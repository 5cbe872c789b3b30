#pragma once

#include "gui_toolkit/controls/highlight.h"
#include "gui_toolkit/controls/window_leases.h"

#include <span>

namespace pengui {

/// An up and a down button that step the value and repeat while held, first slowly and then fast, and a zone
/// in which it is dragged up and down. Each of the three is hit where its plain picture is, and is drawn only
/// if it has a pressed picture as well.
class Spin : public HighlightedControl {
public:
    void cancel() override;

    void set_background_picture(const Picture& picture) { background_ = picture; }
    void clear_background_picture() { background_ = {}; }
    void set_foreground_picture(const Picture& picture) { foreground_ = picture; }
    void clear_foreground_picture() { foreground_ = {}; }

    void set_up_picture(const Picture& picture) { up_.plain = picture; }
    void clear_up_picture() { up_.plain = {}; }
    void set_up_pressed_picture(const Picture& picture) { up_.pressed = picture; }
    void clear_up_pressed_picture() { up_.pressed = {}; }

    void set_down_picture(const Picture& picture) { down_.plain = picture; }
    void clear_down_picture() { down_.plain = {}; }
    void set_down_pressed_picture(const Picture& picture) { down_.pressed = picture; }
    void clear_down_pressed_picture() { down_.pressed = {}; }

    void set_drag_picture(const Picture& picture) { drag_.plain = picture; }
    void clear_drag_picture() { drag_.plain = {}; }
    void set_drag_pressed_picture(const Picture& picture) { drag_.pressed = picture; }
    void clear_drag_pressed_picture() { drag_.pressed = {}; }
    /// Whether the drag zone lies over the buttons, or under them.
    void set_drag_first(bool first) { drag_first_ = first; }

    /// Seconds from the press to the slow and to the fast repeat.
    void set_repeat_delay(double delay) { repeat_delay_ = delay; }
    void set_fast_delay(double delay) { fast_delay_ = delay; }
    /// Seconds between the steps of the slow and of the fast repeat.
    void set_repeat_period(float period) { repeat_period_ = period; }
    void set_fast_period(float period) { fast_period_ = period; }
    /// The step of the press and of the slow repeat, and that of the fast repeat.
    void set_small_step(double step) { small_step_ = step; }
    void set_big_step(double step) { big_step_ = step; }
    /// The change of value for a pixel of drag.
    void set_drag_sensitivity(double sensitivity) { drag_sensitivity_ = sensitivity; }

    /// The only values allowed, ascending; they are not copied. A step then is a share of their number.
    void set_value_list(std::span<const double> values) { value_list_ = values; }
    void clear_value_list() { value_list_ = {}; }

protected:
    int on_redraw(const Redraw& redraw) override;
    int on_mouse_click(const MouseClick& click) override;
    int on_mouse_move(const MouseMove& move) override;
    int on_mouse_capture_lost(const MouseCaptureLost&) override;
    int on_notify(const Notify& tick) override;

private:
    enum class Zone { none = 0, up = 1, down = 2, drag = 4 };
    enum class Repeat { waiting, slow, fast };

    struct ZonePictures {
        Picture plain;
        Picture pressed;
    };

    Zone zone_at(Point point) const;
    void start_drag();
    void start_stepping(Zone button);
    double direction() const { return zone_ == Zone::up ? 1 : -1; }
    double step(double value, double delta) const;
    void change_value(double value);
    void draw_zone(const LayerPainter& painter, const ZonePictures& pictures, Zone zone) const;

    Picture background_;
    Picture foreground_;
    ZonePictures up_;
    ZonePictures down_;
    ZonePictures drag_;
    bool drag_first_ = true;

    double repeat_delay_ = 0.5;
    double fast_delay_ = 2;
    float repeat_period_ = 0.1F;
    float fast_period_ = 0.03F;
    double small_step_ = 0.001;
    double big_step_ = 0.005;
    double drag_sensitivity_ = 1.0 / 180;
    std::span<const double> value_list_;

    Zone zone_ = Zone::none; ///< the one being pressed
    Repeat repeat_ = Repeat::waiting;
    double press_time_ = 0;
    TimerLease timer_{*this};
    MouseLease mouse_{*this};
};

} // namespace pengui
