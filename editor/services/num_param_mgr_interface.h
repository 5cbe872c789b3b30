#pragma once

#include "editor/services/master_mgr.h"
#include "editor/services/num_param_listeners.h"
#include "foundation/shared_ptr.h"
#include "gui_toolkit/controls/text_box.h"
#include "gui_toolkit/core/ctrl_group_item.h"

#include <array>

namespace mppi {

/// Keeps what is on screen only while one parameter's control is the active one: the boxes with its name,
/// value and unit, and the controls of up to three extra parameters. Every listener that it is given gets
/// this manager in return.
class NumParamMgrInterface {
public:
    /// A control and the cell in which it appears; without a cell it never does.
    template <class Control>
    struct Item {
        qrv::mem::SharedPtr<Control> control;
        pengui::CtrlGroupItem* cell = nullptr;
    };
    using Box = Item<pengui::TextBox>;
    using ListenerPtr = qrv::mem::SharedPtr<NumParamListener>;

    enum class Slot { a, b, c };
    struct ExtraParam {
        int index = -1;
        Item<pengui::ControlInterface> item;
        ListenerPtr listener;
        Box box;
        ListenerPtr box_listener;
    };

    NumParamMgrInterface() = default;
    NumParamMgrInterface(const NumParamMgrInterface&) = delete;
    NumParamMgrInterface& operator=(const NumParamMgrInterface&) = delete;
    virtual ~NumParamMgrInterface() = default;

    void set_master(MasterMgr* master) { master_ = master; }
    MasterMgr* get_master() const { return master_; }
    void set_param_index(int index) { param_index_ = index; }
    int get_param_index() const { return param_index_; }

    /// The listener of the parameter's own control. Not owned.
    void set_primary_listener(NumParamListener& listener);
    NumParamListener* get_primary_listener() const { return primary_; }
    void set_value_entry_listener(const qrv::mem::SharedPtr<NumValTbListener>& listener);
    void set_extra(Slot slot, const ExtraParam& extra);

    void set_name_box(const Box& box) { name_box_ = box; }
    void set_value_box(const Box& box) { value_box_ = box; }
    void set_unit_box(const Box& box) { unit_box_ = box; }
    pengui::TextBox* get_name_box() const { return name_box_.control.get(); }
    pengui::TextBox* get_value_box() const { return value_box_.control.get(); }
    pengui::TextBox* get_unit_box() const { return unit_box_.control.get(); }

    /// Once everything is set: binds the primary listener's control and the extra ones to their parameters.
    void activate();
    /// Brings the texts up to date, and takes the place of the master's active manager.
    void show();
    /// Takes the items of `manager` off the screen and deactivates its control, if it is the active one.
    void hide(NumParamMgrInterface& manager);

    /// Lights the control's first highlight while the parameter in slot b, which must be set, is not 0.
    virtual void update_indicator();

protected:
    virtual void on_activate() {}
    virtual void on_show() {}

private:
    void adopt(NumParamListener* listener);
    void bind_extra(const ExtraParam& extra) const;
    void update_texts() const;
    /// In the order in which they are stacked.
    void for_each_item(const auto& visit) const;

    MasterMgr* master_ = nullptr;
    int param_index_ = -1;
    bool indicator_ = false;
    NumParamListener* primary_ = nullptr;
    qrv::mem::SharedPtr<NumValTbListener> value_entry_listener_;
    std::array<ExtraParam, 3> extras_;
    Box value_box_;
    Box unit_box_;
    Box name_box_;
};

} // namespace mppi
