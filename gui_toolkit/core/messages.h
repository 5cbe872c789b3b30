#pragma once

#include "gui_toolkit/core/message.h"

#include <atomic>
#include <optional>
#include <string>
#include <utility>

// Every message of the toolkit. Coordinates are the window's unless a message says otherwise.
namespace pengui {

class ControlInterface;
class MenuList;
class RenderingBufferInterface;

// Life of the trees

struct ShowObject final : MessageDown {
    ShowObject(const Rect& where, bool show) : MessageDown(where), visible(show) {}

    bool visible;
};

/// The window is about to close, and still answers requests.
struct Disconnecting final : MessageDown {
    Disconnecting() : MessageDown(broadcast_area) {}
};

// Drawing

struct RedrawBegin final : MessageDown, GraphicMessage {
    using MessageDown::MessageDown;
};

/// Asks for one tile. The buffer's top-left pixel stands for the top-left corner of `area`.
struct Redraw final : MessageDown, GraphicMessage {
    Redraw(const Rect& tile, RenderingBufferInterface& target) : MessageDown(tile), buffer(target) {}

    RenderingBufferInterface& buffer;
};

struct RedrawEnd final : MessageDown, GraphicMessage {
    using MessageDown::MessageDown;
};

struct Invalidate final : MessageUp, GraphicMessage {
    Invalidate() = default;
    explicit Invalidate(const Rect& stale) : rect(stale) {}
    Invalidate(Point top_left, Point bottom_right) : rect(Rect::at(top_left, bottom_right - top_left)) {}
    Invalidate(int x0, int y0, int x1, int y1) : rect{x0, y0, x1, y1} {}

    Rect rect;
};

// Mouse

/// Bits of MouseClick::buttons and values of MouseClick::double_click.
namespace button {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;
} // namespace button

/// Bits of a mouse message's `modifiers`.
namespace modifier {
inline constexpr int ctrl = 1;
inline constexpr int shift = 2;
} // namespace modifier

enum class CaptureMode {
    plain = 0,
    /// The cursor is hidden.
    hidden = 1,
    /// The cursor is hidden and held in place, and the points of mouse messages are movements.
    relative = 2,
};

/// A press, a release or a double click.
struct MouseClick final : MessageDown, MouseMessage {
    MouseClick(Point where, int held, int keys = 0, int doubled = 0)
        : MessageDown(Rect::at(where)), point(where), buttons(held), modifiers(keys), double_click(doubled) {}

    Point point;
    /// Those held after the event.
    int buttons;
    int modifiers;
    /// The button of a double click, else 0.
    int double_click;
};

struct MouseMove final : MessageDown, MouseMessage {
    explicit MouseMove(Point where) : MessageDown(Rect::at(where)), point(where) {}

    Point point;
};

struct MouseWheelMove final : MessageDown, MouseMessage {
    MouseWheelMove(Point where, float notches_x, float notches_y, int keys = 0)
        : MessageDown(Rect::at(where)), point(where), dx(notches_x), dy(notches_y), modifiers(keys) {}

    Point point;
    float dx;
    float dy;
    int modifiers;
};

/// Tells the owner that its capture has ended, also when it asked for that itself.
struct MouseCaptureLost final : MessageDown, MouseMessage {};

/// Every move of the mouse, in the receiving control's own coordinates.
struct MouseDirectMove final : MessageDown, MouseMessage {
    explicit MouseDirectMove(Point where) : MessageDown(Rect::at(where)), point(where) {}

    Point point;
};

struct MouseCapture final : MessageUp, MouseMessage {
    MouseCapture(MessageHandlerInterface& owner, CaptureMode how) : handler(owner), mode(how) {}

    MessageHandlerInterface& handler;
    CaptureMode mode;
};

struct MouseRelease final : MessageUp, MouseMessage {
    explicit MouseRelease(MessageHandlerInterface& owner, std::optional<Point> where = {})
        : handler(owner), point(where) {}

    MessageHandlerInterface& handler;
    /// Where the cursor reappears after a relative capture; without one, where it vanished.
    std::optional<Point> point;
};

/// Subscribes the control to MouseDirectMove.
struct MouseDirectCapture final : MessageUp, MouseMessage {
    explicit MouseDirectCapture(ControlInterface& subscriber) : control(subscriber) {}

    ControlInterface& control;
};

struct MouseDirectRelease final : MessageUp, MouseMessage {
    explicit MouseDirectRelease(ControlInterface& subscriber) : control(subscriber) {}

    ControlInterface& control;
};

// Timers

/// Asks for a Notify at the next timer pass and then every `period` seconds, until ClearTimer or until the
/// window closes.
struct SetTimer final : MessageUp, TimerMessage {
    /// Counts from 1, across all windows.
    class TimerIdGenerator {
    public:
        static int next() { return ++last_; }

    private:
        static inline std::atomic<int> last_{0};
    };

    SetTimer(MessageHandlerInterface& receiver, float seconds) : handler(receiver), period(seconds) {}

    MessageHandlerInterface& handler;
    float period;
    int id = TimerIdGenerator::next();
};

struct ClearTimer final : MessageUp, TimerMessage {
    explicit ClearTimer(int timer) : id(timer) {}

    int id;
};

struct Notify final : MessageDown, TimerMessage {
    Notify(int timer, double now) : timer_id(timer), time(now) {}

    int timer_id;
    /// On the clock of sys::get_time_s().
    double time;
};

// Keyboard

/// Controls have a handler for it, but no window sends it: keys reach only the line editor.
struct KeyPressed final : MessageDown, KeyboardMessage {};

/// Opens the line editor over `rect`. When granted, it is answered by exactly one TextInputFinished.
struct TextInputRequest final : MessageUp, KeyboardMessage {
    TextInputRequest(MessageHandlerInterface& requester, std::string initial, const Rect& field,
                     std::string hint = {})
        : handler(requester), text(std::move(initial)), rect(field), prompt(std::move(hint)) {}

    MessageHandlerInterface& handler;
    std::string text;
    Rect rect;
    std::string prompt;
};

/// Ends the running edit without accepting it.
struct TextInputStop final : MessageUp, KeyboardMessage {};

struct TextInputFinished final : MessageDown, KeyboardMessage {
    TextInputFinished(std::string edited, bool accept) : text(std::move(edited)), accepted(accept) {}

    std::string text;
    bool accepted;
};

// Menus

/// Pops the menu up at `offset` from the cursor. Modal: the answer comes when the menu has closed and the
/// chosen item's listener has run.
struct MenuRequest final : MessageUp {
    explicit MenuRequest(MenuList& list, Point from_cursor = {}) : root(list), offset(from_cursor) {}

    MenuList& root;
    Point offset;
};

struct MenuStop final : MessageUp {};

} // namespace pengui
