#pragma once

#include "gui_toolkit/menu.h"
#include "gui_toolkit/text_line_editor_interface.h"
#include "gui_toolkit/window_mixin.h"
#include "tests/support/array_buffer.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

/// The line editor of a FakeWindow. Enter is finish(true), Escape finish(false).
class FakeLineEditor final : public pengui::TextLineEditorInterface {
public:
    using TextLineEditorInterface::TextLineEditorInterface;

    /// Replaces the text, which starts out selected. Throws when no edit is running.
    void type(const std::string& text);
    /// Types and presses Enter.
    void enter(const std::string& text);

    /// Where the field opened last.
    pengui::Rect rect;

private:
    int do_start(const pengui::TextInputRequest& request) override;
    int do_stop() override { return pengui::request_done; }
};

/// The popup menu of a FakeWindow. A menu is modal, so a test says what will happen before it opens one;
/// without that it is dismissed.
class FakeMenu final : public pengui::Menu {
public:
    using Menu::Menu;

    struct Entry {
        enum class Kind { item, sub_menu, delimiter };

        /// The node's name, after those of its sub-menus and a "/" each.
        std::string name;
        Kind kind;
        bool checked;
        bool disabled;
        std::uint32_t id;
    };

    /// The item to choose from the next menu. As for a user, a missing or disabled one chooses nothing.
    std::string next_choice;
    /// Runs while the next menu is up.
    std::function<void()> while_up;

    /// The visible nodes of the last menu, from the top.
    std::vector<Entry> entries;
    int times_shown = 0;
    /// Throws when the last menu had no such entry.
    const Entry& entry(const std::string& name) const;

private:
    Outcome do_show(const pengui::MenuRequest& request) override;
    int do_stop() override { return pengui::request_done; }
    void list_entries(const pengui::MenuList& list, const std::string& prefix);
};

/// The window of the native builds, which pengui::make_window() returns there. It draws into an array and
/// runs on the clock of fake_system.h. As on the real one, an exception from a listener ends in the window.
class FakeWindow final : public pengui::WindowMixin {
public:
    explicit FakeWindow(pengui::Point size, pengui::Point buffer_size = tile_size);
    ~FakeWindow() override;

    /// The window that is open in `parent`, such as an editor's after the host opened it. Throws without one.
    static FakeWindow& in(void* parent);

    // The user. Buttons stay down until they are released; `modifiers` holds for every event.
    void move_to(pengui::Point point);
    /// From where the cursor is, which a relative capture may have changed.
    void move_by(pengui::Point distance) { move_to(cursor + distance); }
    void press(pengui::Point point, int button = pengui::button::left);
    void release(int button = pengui::button::left);
    void click(pengui::Point point, int button = pengui::button::left);
    /// Press, release, press, release.
    void double_click(pengui::Point point, int button = pengui::button::left);
    /// The second press and release of a double click.
    void second_click(pengui::Point point, int button = pengui::button::left);
    void turn_wheel(pengui::Point point, float notches);
    int modifiers = 0;

    // The system.
    /// Moves the clock in steps of 10 ms, with a timer pass after each.
    void run_for(double seconds);
    /// Paints what was invalidated since the last time.
    void paint();
    /// Another window takes the mouse.
    void steal_capture() { release_native_capture(); }
    bool refuse_open = false;
    bool refuse_capture = false;
    /// The period that the window wants of the system's timer; run_for() does not heed it.
    int tick_ms = 0;

    /// The content as painted so far, row by row.
    std::vector<pengui::Pixel> screen;
    pengui::Pixel pixel_at(pengui::Point point) const { return screen.at(point.y * get_size().x + point.x); }
    /// What was invalidated since the last call; it is still painted.
    std::vector<pengui::Rect> take_invalidations() { return std::exchange(invalidations_, {}); }

    pengui::Point cursor;
    bool is_cursor_shown() const { return cursor_shown_; }
    bool has_native_capture() const override { return captured_; }

    FakeLineEditor line_editor{*this};
    FakeMenu menu{*this};

private:
    class Buffer final : public ArrayBuffer {
    public:
        Buffer(FakeWindow& window, pengui::Point size) : ArrayBuffer(size), window_(window) {}
        void blit(pengui::Point destination, pengui::Point size) override;

    private:
        FakeWindow& window_;
    };

    bool create_window(void* parent) override;
    void destroy_window() override { parent_ = nullptr; }
    void invalidate(const pengui::Rect& rect) override;
    void apply_size() override { invalidate(pengui::Rect::at({}, get_native_size())); }
    bool set_tick(int period_ms) override;
    void take_native_capture() override { captured_ = !refuse_capture; }
    void release_native_capture() override;
    pengui::Point get_cursor_pos() const override { return cursor; }
    void set_cursor_pos(pengui::Point point) override { cursor = point; }
    void show_cursor(bool shown) override { cursor_shown_ = shown; }

    /// Runs the steps as the system would, until one of them closes or destroys the window.
    void deliver(std::initializer_list<std::function<void()>> steps);
    void change_buttons(int buttons, int double_click = 0);

    Buffer buffer_;
    void* parent_ = nullptr;
    std::vector<pengui::Rect> invalidations_;
    std::vector<pengui::Rect> unpainted_;
    int buttons_ = 0;
    bool captured_ = false;
    bool cursor_shown_ = true;
};

} // namespace test
