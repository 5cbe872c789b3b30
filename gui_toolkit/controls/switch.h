#pragma once

#include "gui_toolkit/controls/highlight.h"
#include "gui_toolkit/controls/window_leases.h"

namespace pengui {

/// A selector whose positions stand for evenly spaced values. Each has a picture, which is drawn while the
/// position is chosen, and whose box is where a press chooses it.
class Switch : public HighlightedControl {
public:
    void cancel() override { mouse_.release(); }

    /// At least two.
    void set_nbr_positions(int count) { positions_.resize(count); }
    void set_position_picture(int index, const Picture& picture) { positions_.set(index, picture); }
    /// The position can still be chosen.
    void clear_position_picture(int index) { positions_.hide(index); }

    void set_background_picture(const Picture& picture) { background_ = picture; }
    void clear_background_picture() { background_ = {}; }
    /// Drawn while the switch is active.
    void set_active_picture(const Picture& picture) { active_picture_ = picture; }
    void clear_active_picture() { active_picture_ = {}; }

protected:
    int on_redraw(const Redraw& redraw) override;
    int on_mouse_click(const MouseClick& click) override;
    int on_mouse_capture_lost(const MouseCaptureLost&) override;

private:
    void choose_position_at(Point point);

    PictureStrip positions_{2};
    Picture background_;
    Picture active_picture_;
    MouseLease mouse_{*this};
};

} // namespace pengui
