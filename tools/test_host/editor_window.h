#pragma once

#include "tools/test_host/instance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

struct Screenshot {
    int width = 0;
    int height = 0;
    /// 0x00RRGGBB, the top row first.
    std::vector<std::uint32_t> pixels;

    bool operator==(const Screenshot&) const = default;
};

/// The window that a workstation puts around a plug-in's editor. Destroying it tells the plug-in nothing,
/// which is how a careless host behaves; a careful one makes Call::close_editor first.
class EditorWindow {
public:
    /// Opens the instance's editor in a new window. Throws std::runtime_error when that fails.
    explicit EditorWindow(Instance& instance, int left = 40, int top = 40);

    /// The plug-in's own window; null once it is closed.
    void* editor() const;
    /// Whether the user asked to close the window.
    bool is_dismissed() const;

    /// Presses and releases the left button at a point of the editor, and runs the message loop until the
    /// editor lets go of the mouse.
    void click(int x, int y) const;
    /// What the screen shows of the editor, after any painting that is due.
    Screenshot take_screenshot() const;

private:
    struct Destroy {
        void operator()(void* window) const;
    };

    std::unique_ptr<void, Destroy> window_;
};

/// Runs the calling thread's message loop until `done`, which is asked every few milliseconds, or for at most
/// `seconds`. Returns its last answer.
bool pump_until(const std::function<bool()>& done, double seconds = 10);
void pump_for(double seconds);

} // namespace host
