#pragma once

#include "gui_toolkit/controls/pot_interface.h"

#include <vector>

namespace pengui {

/// A linear pot. Its handle travels right from the control's origin, or up to it. Dragging the handle sets
/// the value; a press beside the handle spins the value that way, the faster the farther off it is.
class Fader : public PotInterface {
public:
    /// A drag range that keeps the handle under the hand.
    static constexpr int same_as_travel = -1;

    Fader() : PotInterface(0) {}

    /// Its box is where the fader can be grabbed.
    void set_handle_picture(const Picture& picture) { handle_ = picture; }
    /// Pixels that the handle moves from value 0 to value 1.
    void set_travel(int travel) { travel_ = travel; }
    void set_vertical(bool vertical) { vertical_ = vertical; }
    /// Pixels of drag for all values.
    void set_drag_range(int range) { drag_range_ = range; }
    /// Makes a press beside the handle drag as well.
    void set_grab_anywhere(bool anywhere) { grab_anywhere_ = anywhere; }

    void set_active_follows_handle(bool follows) { active_follows_handle_ = follows; }
    void set_active_on_top(bool on_top) { active_on_top_ = on_top; }
    void set_highlights_follow_handle(bool follow) { highlights_follow_handle_ = follow; }

    /// Track pictures are a cycle that scrolls under the handle, each fading into the next.
    void set_nbr_track_pictures(int count) { track_pictures_.resize(count); }
    void set_track_picture(int index, const Picture& picture) { track_pictures_[index] = picture; }
    /// The value at which a cycle starts.
    void set_track_phase(float phase) { track_phase_ = phase; }
    /// The change of value, and the pixels scrolled, in one cycle.
    void set_track_period(float period) { track_period_ = period; }
    void set_track_length(float length) { track_length_ = length; }

protected:
    std::optional<float> spin_at(Point press) const override;
    Point spin_axis() const override;
    DragAxes drag_axes() const override;
    std::optional<Point> cursor_home() const override { return handle_pixel(); }

    int on_redraw(const Redraw& redraw) override;

private:
    Point along() const { return vertical_ ? Point{0, -1} : Point{1, 0}; }
    Offset handle_position() const;
    Point handle_pixel() const;
    void draw_track(const LayerPainter& painter) const;

    Picture handle_;
    int travel_ = 200;
    bool vertical_ = true;
    int drag_range_ = same_as_travel;
    bool grab_anywhere_ = false;
    bool active_follows_handle_ = false;
    bool active_on_top_ = false;
    bool highlights_follow_handle_ = false;

    std::vector<Picture> track_pictures_;
    double track_phase_ = 0;
    double track_period_ = 1;
    double track_length_ = 0;
};

} // namespace pengui
