#pragma once

#include "gui_toolkit/core/messages.h"

#include <functional>
#include <set>
#include <utility>

namespace pengui {

class BackgroundNodeInterface;
class CtrlGroupNodeInterface;
class Menu;
class TextLineEditorInterface;

/// A window as its owner and its two trees see it. Its process() answers the requests that climb the trees.
/// GUI thread only.
///
/// Destroying an open window closes it without a message to anyone, since its owner is then half taken apart.
/// The window and its roots may be destroyed in either order.
class WindowInterface : public MessageHandlerInterface {
public:
    /// The least time between two calls of the poll, in seconds.
    static constexpr double poll_period = 0.025;

    explicit WindowInterface(Point size) : size_(size), window_size_(size) {}
    ~WindowInterface() override;

    WindowInterface(const WindowInterface&) = delete;
    WindowInterface& operator=(const WindowInterface&) = delete;

    /// Opens the window inside the host's and shows the trees. Returns 0, or the platform's failure.
    int open(void* parent);
    /// Disconnects and hides the trees, and closes the window. It may be opened again.
    int close();
    /// Draws `rect` tile by tile through the rendering buffer.
    void redraw(const Rect& rect);

    /// The size of the content.
    void set_size(Point size);
    Point get_size() const { return size_; }
    /// The size of a window that is not resizable; what the content leaves of it is painted plain.
    void set_window_size(Point size) { window_size_ = size; }
    Point get_window_size() const { return window_size_; }
    /// A resizable window follows the size of its content.
    void set_resizable(bool resizable) { resizable_ = resizable; }
    bool is_resizable() const { return resizable_; }

    /// The window becomes the root's parent, and does not own it.
    void set_background_root(BackgroundNodeInterface* root);
    void set_control_root(CtrlGroupNodeInterface* root);
    BackgroundNodeInterface* get_background_root() const { return background_root_.get(); }
    CtrlGroupNodeInterface* get_control_root() const { return control_root_.get(); }

    /// `poll` is called from the window's timer whenever the window is open, also beneath a menu or a dialog.
    /// It is the place to pick up what other threads have written.
    void set_poll(std::function<void()> poll) { poll_ = std::move(poll); }
    /// `closing` is called first when the window closes, whether its owner or the host's window closes it,
    /// while the trees and the timers are still there. It may throw.
    void set_closing(std::function<void()> closing) { closing_ = std::move(closing); }

    /// `point` is where the cursor is; only a relative capture keeps it.
    void set_capture(MessageHandlerInterface& handler, CaptureMode mode, Point point);
    void capture_lost();
    MessageHandlerInterface* get_capture_owner() const { return capture_owner_.get(); }
    CaptureMode get_capture_mode() const { return capture_mode_; }
    Point get_capture_point() const { return capture_point_; }

    void add_direct_move(ControlInterface& control) { direct_move_controls_.insert(&control); }
    void remove_direct_move(ControlInterface& control) { direct_move_controls_.erase(&control); }
    void send_direct_move(Point point);

    /// Sends the result of the edit that has just ended to the handler that asked for it.
    void deliver_text_input();

    RenderingBufferInterface* get_rendering_buffer() const { return rendering_buffer_; }
    TextLineEditorInterface* get_text_editor() const { return text_editor_; }
    Menu* get_menu() const { return menu_; }

protected:
    // The platform's window owns these three.
    void set_rendering_buffer(RenderingBufferInterface* buffer) { rendering_buffer_ = buffer; }
    void set_text_editor(TextLineEditorInterface* editor) { text_editor_ = editor; }
    void set_menu(Menu* menu) { menu_ = menu; }

    virtual int open_native(void* parent) = 0;
    virtual int close_native() = 0;
    virtual void on_size_changed(Point /*size*/) {}

    void run_poll() const;
    /// Cuts every link between the window and its trees, so that no message passes either way any more.
    void detach_trees();

private:
    /// To the background first, as it lies beneath the controls.
    void send_to_roots(const MessageDown& message) const;
    void send_to_roots_reversed(const MessageDown& message) const;

    bool resizable_ = false;
    Point size_;
    Point window_size_;
    WatchPtr<BackgroundNodeInterface> background_root_;
    WatchPtr<CtrlGroupNodeInterface> control_root_;
    WatchPtr<MessageHandlerInterface> capture_owner_;
    CaptureMode capture_mode_ = CaptureMode::plain;
    Point capture_point_;
    std::set<ControlInterface*> direct_move_controls_;
    std::function<void()> poll_;
    std::function<void()> closing_;
    RenderingBufferInterface* rendering_buffer_ = nullptr;
    TextLineEditorInterface* text_editor_ = nullptr;
    Menu* menu_ = nullptr;
};

} // namespace pengui
