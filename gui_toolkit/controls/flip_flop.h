#pragma once

#include "gui_toolkit/controls/highlight.h"
#include "gui_toolkit/controls/window_leases.h"

namespace pengui {

/// A toggle between 0 and 1. The first and the last frame show the two states, the others the way between.
class FlipFlop : public HighlightedControl {
public:
    void cancel() override { timer_.stop(); }

    void set_nbr_frames(int count) { frames_.resize(count); }
    void set_frame_picture(int index, const Picture& picture) { frames_.set(index, picture); }
    void clear_frame_picture(int index) { frames_.hide(index); }
    /// Seconds from one state to the other; the value itself changes at once.
    void set_transition_time(double time) { transition_time_ = time; }
    /// Whether values that do not come from a press play the transition too.
    void set_animate_outside_changes(bool animate) { animate_outside_changes_ = animate; }

    void set_background_picture(const Picture& picture) { background_ = picture; }
    void clear_background_picture() { background_ = {}; }
    /// Drawn over the frame, with an opacity of its own that starts at 0.
    void set_overlay_picture(const Picture& picture) { overlay_ = picture; }
    void clear_overlay_picture() { overlay_ = {}; }
    void set_overlay_opacity(float opacity) { overlay_opacity_ = opacity; }
    void set_foreground_picture(const Picture& picture) { foreground_ = picture; }
    void clear_foreground_picture() { foreground_ = {}; }
    /// From 0 to 1. The only setter that repaints.
    void set_opacity(float opacity);

protected:
    int on_redraw(const Redraw& redraw) override;
    int on_mouse_click(const MouseClick& click) override;
    int on_notify(const Notify& tick) override;

private:
    int state() const;
    bool has_transition() const;
    void start_transition(double from);
    void follow_outside_change();

    PictureStrip frames_{2};
    Picture background_;
    Picture overlay_;
    Picture foreground_;
    float overlay_opacity_ = 0;
    float opacity_ = 1;

    double transition_time_ = 0;
    bool animate_outside_changes_ = false;
    double last_drawn_value_ = 0;
    double start_time_ = 0;
    double display_position_ = 0; ///< during a transition
    TimerLease timer_{*this};
};

} // namespace pengui
