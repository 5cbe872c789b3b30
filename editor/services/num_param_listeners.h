#pragma once

#include "editor/services/listener_base.h"

namespace mppi {

class NumParamMgrInterface;

/// A listener that works for a parameter manager.
class NumParamListener : public ListenerBase {
public:
    NumParamMgrInterface* get_mgr() const { return mgr_; }
    void set_mgr(NumParamMgrInterface* mgr) { mgr_ = mgr; }

private:
    NumParamMgrInterface* mgr_ = nullptr;
};

/// Listens to a parameter's control: a press shows the manager's boxes, and the value box follows the value.
class NumValListenerInterface : public NumParamListener {
public:
    void activated() override;
    double apply_value(double value, int tag) override;
};

/// Listens to a manager's value box, and passes a typed value on to the parameter's control.
class NumValTbListener : public NumParamListener {
public:
    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;
};

} // namespace mppi
