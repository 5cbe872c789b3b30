#pragma once

#include "gui_toolkit/controls/event_listener.h"
#include "gui_toolkit/controls/layer_painter.h"
#include "gui_toolkit/controls/picture_strip.h"
#include "gui_toolkit/core/bounding_box.h"
#include "gui_toolkit/core/messages.h"

#include <array>
#include <vector>

namespace pengui {

class CtrlGroupItem;

inline constexpr int nbr_highlights = 4;

/// The base of every control: a box, a value from 0 to 1, and the listeners that every change of the value
/// has to pass. Box and pictures are in the control's own coordinates, and the pictures should stay inside
/// the box, since that is all that gets repainted. The window's thread only.
class ControlInterface : public BoundingBoxDefaultChecker, public MessageHandlerInterface {
public:
    ControlInterface() = default;
    ControlInterface(const ControlInterface&) = delete;
    ControlInterface& operator=(const ControlInterface&) = delete;

    /// Calls the handler for the message's class; up messages go on to the window.
    int process(const MessageInterface& message) final;
    /// Passes a request straight to the group, unseen by the listeners and the handlers.
    int send_up(const MessageUp& request);

    /// `point` is in window coordinates.
    bool is_inside(Point point) const override;
    virtual void refresh() { invalidate_self(); }
    /// Asks the window to repaint the box, if the control is visible.
    virtual int invalidate_self();
    /// Ends a running gesture, animation or edit. Hiding and disabling the control do this too.
    virtual void cancel() {}

    double get_value() const { return value_; }
    /// A change by the user; false when a listener vetoes it. No setter limits the value.
    bool set_value(double value, int tag);
    /// A change by the model; false when a listener vetoes it.
    bool set_value_from_outside(double value, int tag);
    /// The same without the veto, for a value that the model holds already: refusing that could only leave
    /// the control out of date.
    void force_value_from_outside(double value, int tag);
    void set_default_value(double value) { default_value_ = value; }
    bool reset_to_default(int tag) { return set_value(default_value_, tag); }
    /// Whether set_value() repaints; values from outside always do.
    void set_redraw_on_set(bool redraw) { redraw_on_set_ = redraw; }

    /// Tells the listeners that the user's hand is on the control, before a press changes anything. The
    /// value may change meanwhile, so a press reads it afterwards.
    void tell_pressed(int tag);
    /// Tells the listeners, unless one of them vetoes it.
    void begin_gesture(int tag);
    void end_gesture(int tag);
    /// A listener may open a dialog, during which the control may be destroyed: see WatchPtr.
    void notify_listeners(NotifyCode code, const MouseClick* click);

    /// Listeners are not owned. Changing the list from a listener or a handler throws std::runtime_error.
    /// set_listener() replaces all of them; null leaves none.
    void set_listener(EventListenerInterface* listener);
    void push_back_listener(EventListenerInterface& listener);
    void remove_listener(EventListenerInterface& listener);
    void move_listener_to_back(EventListenerInterface& listener);
    /// The first listener, or null.
    EventListenerInterface* get_listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

    /// A press activates an enabled control; it stays active until somebody deactivates it.
    void activate();
    void deactivate();
    bool is_active() const { return active_; }

    void enable();
    void disable();
    bool is_enabled() const { return enabled_; }
    bool is_visible() const { return visible_; }

    /// Relative to the group. A control that is not in view moves at the group's next layout.
    void set_position(Point position);
    Point get_relative_position() const { return relative_position_; }
    /// In window coordinates.
    Point get_position() const { return absolute_position_; }
    void set_absolute_position(Point position) { absolute_position_ = position; }
    void set_parent(CtrlGroupItem& parent);
    void clear_parent() { parent_ = {}; }

    void set_highlighted(int index, bool highlighted);
    bool is_highlighted(int index) const { return highlighted_[index]; }

    /// The picture list holds marks of the control's owner; the selected one is drawn over the control while
    /// the list is visible. Resizing hides every entry.
    void resize_picture_list(int count) { picture_list_ = PictureStrip(count); }
    void set_picture_list_entry(int index, const Picture& picture) { picture_list_.set(index, picture); }
    void set_picture_list_visible(bool visible) { picture_list_visible_ = visible; }
    void select_picture(int index);
    int get_selected_picture() const { return selected_picture_; }

protected:
    virtual void on_active_changed(bool /*active*/) {}
    /// The model has put a value of its own in place of the control's.
    virtual void on_value_from_outside() {}
    virtual void on_enabled_changed(bool /*enabled*/) {}
    virtual void on_highlight_changed(int /*index*/, bool /*highlighted*/) {}

    // Down messages: any answer but 0 consumes them. Only a visible control is asked to draw.
    virtual int on_redraw_begin(const RedrawBegin&) { return 0; }
    virtual int on_redraw(const Redraw&) { return 0; }
    virtual int on_redraw_end(const RedrawEnd&) { return 0; }
    virtual int on_mouse_click(const MouseClick&) { return 0; }
    virtual int on_mouse_move(const MouseMove&) { return 0; }
    virtual int on_mouse_direct_move(const MouseDirectMove&) { return 0; }
    virtual int on_mouse_wheel_move(const MouseWheelMove&) { return 0; }
    virtual int on_mouse_capture_lost(const MouseCaptureLost&) { return 0; }
    virtual int on_notify(const Notify&) { return 0; }
    virtual int on_key_pressed(const KeyPressed&) { return 0; }
    virtual int on_text_input_finished(const TextInputFinished&) { return 0; }
    virtual int on_show_object(const ShowObject&) { return 0; }
    virtual int on_disconnecting(const Disconnecting&) { return 0; }

    // Up messages: 0 when done, -1 when refused.
    virtual int on_invalidate(const Invalidate& request) { return send_up(request); }
    virtual int on_mouse_capture(const MouseCapture& request) { return send_up(request); }
    virtual int on_mouse_release(const MouseRelease& request) { return send_up(request); }
    virtual int on_mouse_direct_capture(const MouseDirectCapture& request) { return send_up(request); }
    virtual int on_mouse_direct_release(const MouseDirectRelease& request) { return send_up(request); }
    virtual int on_set_timer(const SetTimer& request) { return send_up(request); }
    virtual int on_clear_timer(const ClearTimer& request) { return send_up(request); }

    bool is_enabled_press(const MouseClick& click) const { return click.buttons != 0 && enabled_; }
    Point to_local(Point window_point) const { return window_point - absolute_position_; }
    LayerPainter painter_for(const Redraw& redraw) const { return {redraw, absolute_position_}; }
    void draw_picture_list(const LayerPainter& painter) const;

private:
    class DispatchScope;
    using ValueStage = double (EventListenerInterface::*)(double, int);

    int dispatch(const MessageInterface& message);
    int handle_click(const MouseClick& click);
    int handle_show(const ShowObject& show);

    bool listeners_agree(int tag);
    void take_value(ValueStage filter, double value, int tag);
    template <class... Parameters, class... Arguments>
    void tell_listeners(void (EventListenerInterface::*event)(Parameters...), const Arguments&... arguments);
    void refuse_in_dispatch(const char* operation) const;

    double value_ = 0;
    double default_value_ = 0.5;
    Point absolute_position_;
    Point relative_position_;
    WatchPtr<CtrlGroupItem> parent_;
    std::vector<EventListenerInterface*> listeners_;
    bool enabled_ = true;
    bool active_ = false;
    bool visible_ = false;
    bool redraw_on_set_ = true;
    bool in_dispatch_ = false;
    std::array<bool, nbr_highlights> highlighted_{};
    PictureStrip picture_list_;
    int selected_picture_ = -1;
    bool picture_list_visible_ = false;
};

} // namespace pengui
