/*
 * Keeps one picture for each highlight flag and draws those whose flags are set.
 * HighlightedControl joins this store to the control's own flags, and asks for a repaint when a
 * flag or the active state changes.
 */
#pragma once

#include "gui_toolkit/controls/control_interface.h"

#include <array>

namespace pengui {

/// A picture for each of a control's highlight flags.
class HighlightInterface {
public:
    virtual ~HighlightInterface() = default;

    virtual void set_picture(int index, const Picture& picture) = 0;
    virtual void clear_picture(int index) = 0;
    virtual bool has_picture(int index) const = 0;
    virtual Picture& get_picture(int index) = 0;
    virtual const Picture& get_picture(int index) const = 0;
};

// Every index must lie from 0 to nbr_highlights - 1, as the array does not check it. Setting or
// clearing a picture does not repaint.
class HighlightMixin : public HighlightInterface {
public:
    void set_picture(int index, const Picture& picture) override { pictures_[index] = picture; }
    void clear_picture(int index) override { pictures_[index] = {}; }
    bool has_picture(int index) const override { return pictures_[index].has_data(); }
    Picture& get_picture(int index) override { return pictures_[index]; }
    const Picture& get_picture(int index) const override { return pictures_[index]; }

private:
    std::array<Picture, nbr_highlights> pictures_;
};

/// A control whose look follows its active state and its highlight flags.
class HighlightedControl : public ControlInterface, public HighlightMixin {
protected:
    void on_active_changed(bool /*active*/) override { invalidate_self(); }
    void on_highlight_changed(int /*index*/, bool /*highlighted*/) override { invalidate_self(); }

    void draw_highlights(const LayerPainter& painter) const {
        // Several flags may be set together; pictures with higher indices then cover lower ones. A
        // set flag without a picture draws nothing.
        for (int i = 0; i < nbr_highlights; ++i) {
            if (is_highlighted(i)) {
                painter.draw(get_picture(i));
            }
        }
    }
};

} // namespace pengui
