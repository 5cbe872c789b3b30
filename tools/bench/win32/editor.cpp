/*
 * Times the making, opening and repainting of an editor, then watches one that is left alone. The
 * first three use a fresh instance and window in each of 20 runs and keep the best time. The last
 * lets one window settle before it reads the processor time around an idle wait.
 */
#include "tools/bench/editor.h"

#include "tools/bench/figures.h"
#include "tools/bench/process_usage.h"
#include "tools/test_host/editor_window.h"

#include <optional>

#include <windows.h>

namespace bench {
namespace {

constexpr int nbr_runs = 20;
constexpr UINT idle_ms = 10'000;

constexpr double max_create_ms = 20;
constexpr double max_open_ms = 50;
constexpr double max_repaint_ms = 5;
constexpr double max_idle_percent = 1;

/// Runs a plain message loop, as a host does, and returns how often `editor` was asked to paint.
int idle(HWND editor, UINT milliseconds) {
    // Without a window, the system picks the timer's id and the message comes to this thread's
    // queue, where the loop condition spots it.
    const UINT_PTR end_timer = SetTimer(nullptr, 0, milliseconds, nullptr);
    int paints = 0;
    MSG message;
    // The loop also ends on WM_QUIT, for which GetMessageA() gives 0, and on its error value of
    // -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0 &&
           !(message.message == WM_TIMER && message.wParam == end_timer)) {
        paints += message.message == WM_PAINT && message.hwnd == editor;
        DispatchMessageA(&message);
    }
    KillTimer(nullptr, end_timer);
    return paints;
}

} // namespace

void measure_editor(const host::Library& library) {
    BestTime create;
    BestTime open;
    BestTime repaint;
    for (int run = 0; run < nbr_runs; ++run) {
        // Declared first, so that the window, which is made from it, is destroyed before it.
        std::optional<host::Instance> instance;
        std::optional<host::EditorWindow> window;
        create.run([&] { instance.emplace(library); });
        // UpdateWindow() forces the pending first paint, which would otherwise wait for a message
        // loop and go untimed.
        open.run([&] { UpdateWindow(static_cast<HWND>(window.emplace(*instance).editor())); });
        repaint.run([&] {
            RedrawWindow(static_cast<HWND>(window->editor()), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_UPDATENOW);
        });
        instance->call(host::Call::close_editor);
    }

    host::Instance instance(library);
    const host::EditorWindow window(instance);
    const auto editor = static_cast<HWND>(window.editor());
    // A fifth of the idle time, 2 seconds, passes uncounted, so that work left over from opening
    // can drain first.
    idle(editor, idle_ms / 5);
    const double cpu_before = get_cpu_seconds();
    const int paints = idle(editor, idle_ms);
    const double idle_cpu_ms = (get_cpu_seconds() - cpu_before) * 1000;

    print_heading("Editor");
    print_figure("Creating an instance", create.seconds() * 1000, "ms", max_create_ms);
    print_figure("Opening the editor, with the host's window", open.seconds() * 1000, "ms", max_open_ms);
    print_figure("Repainting all of it", repaint.seconds() * 1000, "ms", max_repaint_ms);
    // 50 ms of processor time within the 10000 ms would show as 0.5 %.
    print_figure("Open and idle: share of a core", idle_cpu_ms / idle_ms * 100, "%", max_idle_percent);
    print_figure("Open and idle: repaints", paints, "", 0);
}

} // namespace bench
