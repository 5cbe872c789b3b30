#pragma once

#include "gui_toolkit/controls/control_interface.h"
#include "gui_toolkit/controls/window_leases.h"

namespace pengui {

/// Reports a press to its listeners (NotifyCode::button_pressed), and plays its frames forth and back.
class PushButton : public ControlInterface {
public:
    void cancel() override;

    /// Frame 0 shows the button at rest.
    void set_nbr_frames(int count) { frames_.resize(count); }
    void set_frame_picture(int index, const Picture& picture) { frames_.set(index, picture); }
    void clear_frame_picture(int index) { frames_.hide(index); }
    /// Seconds for the way forth and back.
    void set_animation_time(double time) { animation_time_ = time; }
    /// The frames' opacity while the button is disabled.
    void set_disabled_opacity(float opacity) { disabled_opacity_ = opacity; }

    void set_background_picture(const Picture& picture) { background_ = picture; }
    void clear_background_picture() { background_ = {}; }
    void set_foreground_picture(const Picture& picture) { foreground_ = picture; }
    void clear_foreground_picture() { foreground_ = {}; }
    void set_pressed_picture(const Picture& picture) { pressed_picture_ = picture; }
    void clear_pressed_picture() { pressed_picture_ = {}; }
    /// Shows the pressed picture. This is up to the button's owner: the mouse does not change it.
    void set_pressed(bool pressed);

protected:
    void on_active_changed(bool /*active*/) override { invalidate_self(); }
    int on_redraw(const Redraw& redraw) override;
    int on_mouse_click(const MouseClick& click) override;
    int on_notify(const Notify& tick) override;

private:
    double position_at(double progress) const;

    PictureStrip frames_{2};
    Picture background_;
    Picture foreground_;
    Picture pressed_picture_;
    float disabled_opacity_ = 0.7F;
    bool pressed_ = false;

    double animation_time_ = 0.1;
    double start_time_ = 0;
    double animation_position_ = 0;
    TimerLease timer_{*this};
};

} // namespace pengui
