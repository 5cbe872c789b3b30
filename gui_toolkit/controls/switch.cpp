#include "gui_toolkit/controls/switch.h"

namespace pengui {

int Switch::on_redraw(const Redraw& redraw) {
    const LayerPainter painter = painter_for(redraw);
    painter.draw(background_);
    painter.draw(positions_.shown_at(get_value()));
    draw_highlights(painter);
    if (is_active()) {
        painter.draw(active_picture_);
    }
    draw_picture_list(painter);
    return 0;
}

int Switch::on_mouse_click(const MouseClick& click) {
    if (click.buttons == 0) {
        cancel();
    } else if (is_enabled() && !mouse_.is_held()) {
        choose_position_at(to_local(click.point));
    }
    return 0;
}

int Switch::on_mouse_capture_lost(const MouseCaptureLost&) {
    mouse_.forget();
    return 0;
}

void Switch::choose_position_at(Point point) {
    for (int i = 0; i < positions_.size(); ++i) {
        if (positions_[i].is_inside(point)) {
            tell_pressed(tags::gesture);
            set_value(static_cast<double>(i) / (positions_.size() - 1), tags::gesture);
            mouse_.capture();
            return;
        }
    }
}

} // namespace pengui
