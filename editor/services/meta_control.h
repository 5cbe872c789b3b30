#pragma once

#include "framework/priority.h"
#include "gui_toolkit/controls/control_interface.h"

#include <atomic>

namespace mppi {

class ListenerBase;
class NormalizedParamInterface;

/// The editor's record of one parameter: its control and the listener between the two, neither of them owned.
/// Editor's thread only, but for note_write().
class MetaControl {
public:
    /// Unless the listener is the control's first already, it becomes its only one.
    void set_control(pengui::ControlInterface& control, ListenerBase& listener);
    bool is_bound() const { return control_ != nullptr && listener_ != nullptr; }

    pengui::ControlInterface* get_control() const { return control_; }
    ListenerBase* get_listener() const { return listener_; }
    NormalizedParamInterface* get_param() const;

    /// Shows a value that the parameter holds already, so no priority can refuse it.
    void update(float value, Priority priority);
    /// Sets the control from the parameter.
    void refresh();

    /// Any thread, the audio thread included. Leaves the writer's priority for pick_up().
    void note_write(Priority priority) { last_writer_ = priority; }
    /// Moves a control that differs from its parameter, and says whether it did. The value comes from the
    /// parameter and not from a writer, because writers race, may be refused, and do not all report.
    bool pick_up();

private:
    pengui::ControlInterface* control_ = nullptr;
    ListenerBase* listener_ = nullptr;
    std::atomic<Priority> last_writer_ = Priority::lowest;
};

} // namespace mppi
