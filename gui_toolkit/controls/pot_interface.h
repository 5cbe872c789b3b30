#pragma once

#include "gui_toolkit/controls/highlight.h"
#include "gui_toolkit/controls/pot_behaviour.h"

#include <optional>
#include <span>

namespace pengui {

/// What a knob and a fader share. A press starts a drag or a spin, depending on where it lands; after the
/// release the value glides to rest; a double click resets it.
class PotInterface : public HighlightedControl {
public:
    void cancel() override;

    void set_background_picture(const Picture& picture) { background_ = picture; }
    void clear_background_picture() { background_ = {}; }
    void set_foreground_picture(const Picture& picture) { foreground_ = picture; }
    void clear_foreground_picture() { foreground_ = {}; }
    /// Drawn while the pot is active.
    void set_active_picture(const Picture& picture) { active_picture_ = picture; }
    void clear_active_picture() { active_picture_ = {}; }
    /// Drawn while the pot is being dragged.
    void set_drag_picture(const Picture& picture) { drag_picture_ = picture; }
    void clear_drag_picture() { drag_picture_ = {}; }
    /// From 0 to 1. The only setter that repaints.
    void set_opacity(float opacity);

    /// Values that a drag snaps to. They are not copied.
    void set_notches(std::span<const double> notches) { engine_.set_notches(notches); }
    void clear_notches() { engine_.clear_notches(); }
    /// How fast the value follows a drag, in hertz.
    void set_smoothing_rate(double rate) { engine_.set_rate(rate); }
    /// What a pixel across the main axis is worth, compared with one along it.
    void set_fine_factor(float factor) { fine_factor_ = factor; }
    /// In values per second.
    void set_spin_speed(float speed) { spin_speed_ = speed; }

protected:
    /// Unit vectors of the directions in which a drag raises the value, and its pixels for all values.
    struct DragAxes {
        Point along;
        Point across;
        int range;
    };

    explicit PotInterface(float spin_speed) : spin_speed_(spin_speed) {}

    /// The spin that a press at this point of the control starts, as a multiple of the spin speed; none when
    /// the press starts a drag.
    virtual std::optional<float> spin_at(Point press) const = 0;
    /// The direction in which the mouse steers a spin to higher values.
    virtual Point spin_axis() const = 0;
    virtual DragAxes drag_axes() const = 0;
    /// Where in the control a hidden cursor reappears; none for where it vanished.
    virtual std::optional<Point> cursor_home() const { return std::nullopt; }

    int on_mouse_click(const MouseClick& click) override;
    int on_mouse_move(const MouseMove& move) override;
    int on_mouse_capture_lost(const MouseCaptureLost&) override;
    int on_notify(const Notify& tick) override;
    void on_value_from_outside() override;

    float get_opacity() const { return opacity_; }
    void draw_background(const LayerPainter& painter) const { painter.draw(background_); }
    void draw_foreground(const LayerPainter& painter) const { painter.draw(foreground_); }
    void draw_active_mark(const LayerPainter& painter) const;
    void draw_drag_mark(const LayerPainter& painter) const;

private:
    void press(Point point);
    void release();
    void drag(Point reported);
    void steer_spin(Point point);
    bool advance(double& value, double now);
    void change_value(double value, int tag);
    void aim_cursor_home();
    bool is_dragged() const { return engine_.get_state() == PotBehaviour::State::drag && !released_; }

    Picture background_;
    Picture foreground_;
    Picture active_picture_;
    Picture drag_picture_;
    float opacity_ = 1;
    float fine_factor_ = 0;
    float spin_speed_;

    bool held_ = false;     ///< a button is down
    bool released_ = false; ///< the value is gliding to rest
    Point press_point_;     ///< of a spin, in window coordinates
    float requested_speed_ = 0;
    PotBehaviour engine_{*this};
};

} // namespace pengui
