#pragma once

#include "framework/param_cmd_interface.h"

namespace mppi {

/// The one door through which parameter writes pass.
class PluginCmdInterface : public ParamCmdInterface {
public:
    /// Gives the value, limited to 0 to 1, to the DSP, the current program and the editor. Refused while a
    /// higher priority holds the parameter, and when the value is not a number.
    virtual bool set_param(int index, float value, Priority priority) = 0;
    /// Tells the host of a value, inside an edit that ends once the parameter is free again. Always true.
    virtual bool automate_param(int index, float value) = 0;
};

} // namespace mppi
