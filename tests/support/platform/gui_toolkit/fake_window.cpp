/*
 * Provides a window without a screen, along with its edit field and menu, for tests to operate.
 * Mouse input, timer passes and painting go through deliver, which runs each step guarded and
 * drops the remaining ones once the window is closed or destroyed. Drawing is copied into screen,
 * and invalidated areas wait in unpainted_ until paint. All living windows are listed globally, so
 * that a test can find the one opened in a given parent.
 */
#include "tests/support/fake_window.h"

#include "gui_toolkit/make_window.h"
#include "tests/support/fake_system.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

using namespace pengui;

std::unique_ptr<WindowInterface> pengui::make_window(Point size) {
    return std::make_unique<test::FakeWindow>(size);
}

namespace test {
namespace {

// Plug-ins, and with them their windows, may be made on several threads.
std::mutex windows_mutex;
std::vector<FakeWindow*> windows;

} // namespace

// Replaces the whole text and leaves the edit running; enter also ends it as accepted.
void FakeLineEditor::type(const std::string& text) {
    if (!is_active()) {
        throw std::logic_error("No edit is running");
    }
    set_text(text);
}

void FakeLineEditor::enter(const std::string& text) {
    type(text);
    finish(true);
}

int FakeLineEditor::do_start(const TextInputRequest& request) {
    // Kept for change_buttons, which uses it to tell whether a click lands on the field.
    rect = request.rect;
    return request_done;
}

const FakeMenu::Entry& FakeMenu::entry(const std::string& name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        throw std::logic_error("The menu has no entry " + name);
    }
    return *found;
}

Menu::Outcome FakeMenu::do_show(const MenuRequest& request) {
    ++times_shown;
    entries.clear();
    list_entries(request.root, "");
    // The choice is used up by this showing. An unknown name or a disabled entry gives the id 0.
    const auto chosen = std::ranges::find(entries, std::exchange(next_choice, {}), &Entry::name);
    const Outcome outcome{request_done, chosen != entries.end() && !chosen->disabled ? chosen->id : 0};
    // The outcome is already settled, so the callback may change the menu or show it again without
    // affecting it.
    if (const auto meanwhile = std::exchange(while_up, {})) {
        meanwhile();
    }
    return outcome;
}

// Flattens the tree into path names: a list "Size" with an item "Large" gives "Size" and then
// "Size/Large". An invisible list is skipped with everything in it.
void FakeMenu::list_entries(const MenuList& list, const std::string& prefix) {
    for (int i = 0; i < list.get_node_count(); ++i) {
        const MenuNodeInterface& node = list.get_node(i);
        if (!node.is_visible()) {
            continue;
        }
        const std::string name = prefix + node.get_name();
        if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
            entries.push_back(
                {name, Entry::Kind::item, item->is_checked(), item->is_disabled(), item->get_id()});
        } else if (const auto* sub_list = dynamic_cast<const MenuList*>(&node)) {
            entries.push_back({name, Entry::Kind::sub_menu, sub_list->is_checked(), false, 0});
            list_entries(*sub_list, name + "/");
        } else {
            entries.push_back({name, Entry::Kind::delimiter, false, true, 0});
        }
    }
}

FakeWindow::FakeWindow(Point size, Point buffer_size) : WindowMixin(size), buffer_(*this, buffer_size) {
    set_rendering_buffer(&buffer_);
    set_text_editor(&line_editor);
    set_menu(&menu);
    const std::lock_guard lock(windows_mutex);
    windows.push_back(this);
}

FakeWindow::~FakeWindow() {
    // Has to happen here, while the overrides and the buffer of this class still exist; in the
    // base destructor they would be gone.
    close_silently();
    const std::lock_guard lock(windows_mutex);
    std::erase(windows, this);
}

// The lock ends with the search, so the caller must see to it that the window outlives the
// returned reference.
FakeWindow& FakeWindow::in(void* parent) {
    const std::lock_guard lock(windows_mutex);
    for (FakeWindow* window : windows) {
        if (window->is_open() && window->parent_ == parent) {
            return *window;
        }
    }
    throw std::logic_error("No window is open in this parent");
}

// A step may destroy this window, so alive is tested before is_open touches the object. Steps may
// call deliver again: if the press within a click closes the window, the release is not sent.
void FakeWindow::deliver(std::initializer_list<std::function<void()>> steps) {
    const WatchPtr alive(this);
    for (const auto& step : steps) {
        if (alive && is_open()) {
            run_guarded(step);
        }
    }
}

// Takes the full new button mask: with 1 held, pressing 2 gives 3, and releasing 2 gives 1 again.
// The mask is stored even when the window is not told about the change.
void FakeWindow::change_buttons(int buttons, int double_click) {
    buttons_ = buttons;
    // The field is a window of its own, which gets the release of the very click that opened it.
    const bool is_over_field = line_editor.is_active() && line_editor.rect.contains(cursor);
    // During a capture the window gets the button change even over the field, so a drag that ends
    // there is still released.
    if (captured_ || !is_over_field) {
        on_mouse_button(cursor, buttons, modifiers, double_click);
    }
}

void FakeWindow::move_to(Point point) {
    cursor = point;
    deliver({[&] { on_mouse_move(point); }});
}

void FakeWindow::press(Point point, int button) {
    cursor = point;
    deliver({[&] { change_buttons(buttons_ | button); }});
}

void FakeWindow::release(int button) {
    deliver({[&] { change_buttons(buttons_ & ~button); }});
}

void FakeWindow::click(Point point, int button) {
    deliver({[&] { press(point, button); }, [&] { release(button); }});
}

void FakeWindow::double_click(Point point, int button) {
    deliver({[&] { click(point, button); }, [&] { second_click(point, button); }});
}

void FakeWindow::second_click(Point point, int button) {
    cursor = point;
    // Only this press is marked as a double click; the click before it went out as an ordinary
    // one.
    deliver({[&] { change_buttons(buttons_ | button, button); }, [&] { release(button); }});
}

void FakeWindow::turn_wheel(Point point, float notches) {
    cursor = point;
    deliver({[&] { on_mouse_wheel(point, notches, modifiers); }});
}

void FakeWindow::run_for(double seconds) {
    constexpr long step_ms = 10;
    const WatchPtr alive(this);
    // Advances in steps of at most 10 ms, with a timer pass after each: 0.025 s gives 10, 10 and
    // 5. The clock runs on to the end even if the window is destroyed on the way.
    for (long left_ms = std::lround(seconds * 1000); left_ms > 0; left_ms -= step_ms) {
        advance_clock(static_cast<double>(std::min(left_ms, step_ms)) / 1000);
        if (alive) {
            deliver({[this] { run_timer_pass(); }});
        }
    }
}

void FakeWindow::paint() {
    // The timers go first, so that what they invalidate is painted in the same call.
    deliver({[this] { run_timer_pass(); },
             [this] {
                 // The list is emptied before drawing, so an area invalidated by redraw waits for
                 // the next paint.
                 for (const Rect& rect : std::exchange(unpainted_, {})) {
                     redraw(clip_to_content(rect));
                 }
             }});
}

void FakeWindow::Buffer::blit(Point destination, Point size) {
    const Point screen_size = window_.get_size();
    window_.screen.resize(static_cast<std::size_t>(screen_size.x) * screen_size.y);
    // Copies row by row, as the two widths may differ. In a window 100 wide, row 1 of a block
    // bound for (5, 2) starts at 3 * 100 + 5 = 305.
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(get_run({0, y}, size.x),
                          window_.screen.begin() + (destination.y + y) * screen_size.x + destination.x);
    }
}

bool FakeWindow::create_window(void* parent) {
    if (refuse_open) {
        return false;
    }
    parent_ = parent;
    buttons_ = 0;
    // A newly opened window has shown nothing yet, so all of it needs painting.
    unpainted_ = {Rect::at({}, get_native_size())};
    return true;
}

void FakeWindow::invalidate(const Rect& rect) {
    // Each call is recorded here, repeats included, whereas unpainted_ drops an exact duplicate.
    // Overlapping areas are not merged.
    invalidations_.push_back(rect);
    if (std::ranges::find(unpainted_, rect) == unpainted_.end()) {
        unpainted_.push_back(rect);
    }
}

bool FakeWindow::set_tick(int period_ms) {
    tick_ms = period_ms;
    return true;
}

void FakeWindow::release_native_capture() {
    // Cleared before the handler runs, so a release from within the handler does nothing more.
    if (std::exchange(captured_, false)) {
        run_guarded([this] { on_capture_changed(); });
    }
}

} // namespace test
