#pragma once

#include "gui_toolkit/controls/pot_interface.h"

namespace pengui {

/// A rotary pot that turns about the control's origin. Dragging up and down sets it, sideways finely; a press
/// in one of the two lower corners spins it. Angles are in turns, anticlockwise from three o'clock.
class Knob : public PotInterface {
public:
    Knob() : PotInterface(1) {}

    /// The pointer's angle at value 0, and how far it turns up to value 1.
    void set_angle_range(float start, float span);
    /// Pixels of vertical drag for all values.
    void set_drag_range(int range) { drag_range_ = range; }

    void set_pointer_picture(const Picture& picture) { pointer_ = picture; }
    void set_pointer_shadow_picture(const Picture& picture) { pointer_shadow_ = picture; }
    void clear_pointer_shadow_picture() { pointer_shadow_ = {}; }
    void set_shadow_offset(float x, float y) { shadow_offset_ = {x, y}; }
    /// Pixels from the centre to the pointer's origin.
    void set_radius(float radius) { radius_ = radius; }
    /// Whether pointer and shadow turn, besides travelling round the centre.
    void set_rotate_pointer(bool rotate) { rotate_pointer_ = rotate; }

    /// The frames show the knob's body at evenly spaced angles, and repeat beyond their span.
    void set_nbr_frames(int count) { frames_.resize(count); }
    void set_frame_picture(int index, const Picture& picture) { frames_.set(index, picture); }
    void clear_frame_picture(int index) { frames_.hide(index); }
    /// The angle that frame 0 shows.
    void set_frames_angle_start(float angle) { frames_angle_start_ = angle; }
    void set_frames_angle_span(float span) { frames_angle_span_ = span; }
    /// Whether the nearest frame is turned the rest of the way.
    void set_rotate_frames(bool rotate) { rotate_frames_ = rotate; }

protected:
    std::optional<float> spin_at(Point press) const override;
    Point spin_axis() const override { return {1, 0}; }
    DragAxes drag_axes() const override { return {{0, -1}, {1, 0}, drag_range_}; }

    int on_redraw(const Redraw& redraw) override;

private:
    void draw_frame(const LayerPainter& painter, double turns) const;
    void draw_pointer(const LayerPainter& painter, double turns) const;

    float angle_start_ = 0.625F;
    float angle_span_ = -0.75F;
    int drag_range_ = 200;

    Picture pointer_;
    Picture pointer_shadow_;
    Offset shadow_offset_;
    float radius_ = 0;
    bool rotate_pointer_ = false;

    PictureStrip frames_{1};
    float frames_angle_start_ = 0;
    float frames_angle_span_ = 1;
    bool rotate_frames_ = false;
};

} // namespace pengui
