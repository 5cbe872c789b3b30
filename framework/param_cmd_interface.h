#pragma once

#include "framework/priority.h"

namespace mppi {

/// What every writer of parameters may do. Indices are the DSP's own and must be valid; values are
/// normalized. Any thread: nothing here allocates, locks or waits.
class ParamCmdInterface {
public:
    virtual ~ParamCmdInterface() = default;

    /// Whether `priority` may write the parameter now.
    virtual bool test_priority(int index, Priority priority) const = 0;
    /// The same test; when it passes, `priority` holds the parameter.
    virtual bool take_priority(int index, Priority priority) = 0;
    /// Frees the parameter if `priority` holds it.
    virtual void release_priority(int index, Priority priority) = 0;

    /// Writes the value and, unless that is refused, tells the host.
    virtual bool set_and_automate_param(int index, float value, Priority priority) = 0;
};

} // namespace mppi
