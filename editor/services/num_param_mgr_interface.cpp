/*
 * Keeps one parameter's control and its extras bound to the master, and swaps the on-screen items
 * when another manager takes over. The setters store the listeners and hand each of them this
 * manager; activate() then binds them, and show() fills the texts, has the former active manager
 * hidden and puts its own controls into their cells. show() and hide() both rely on the master's
 * active manager. So the master has to be set before either, and the primary listener before
 * show().
 */
#include "editor/services/num_param_mgr_interface.h"

#include "editor/services/param_texts.h"
#include "framework/params/normalized_param_interface.h"

#include <cmath>

namespace mppi {
namespace {

void set_text(pengui::TextBox* box, std::string_view text) {
    if (box != nullptr) {
        box->set_text(text);
    }
}

} // namespace

void NumParamMgrInterface::for_each_item(const auto& visit) const {
    const auto visit_if_placed = [&](const auto& item) {
        // Only the cell is tested, so an item that has a cell must have a control too.
        if (item.cell != nullptr) {
            visit(*item.cell, *item.control);
        }
    };
    for (const ExtraParam& extra : extras_) {
        visit_if_placed(extra.item);
    }
    for (const ExtraParam& extra : extras_) {
        visit_if_placed(extra.box);
    }
    for (const Box* box : {&value_box_, &unit_box_, &name_box_}) {
        visit_if_placed(*box);
    }
}

void NumParamMgrInterface::set_primary_listener(NumParamListener& listener) {
    primary_ = &listener;
    adopt(primary_);
}

void NumParamMgrInterface::set_value_entry_listener(const qrv::mem::SharedPtr<NumValTbListener>& listener) {
    value_entry_listener_ = listener;
    adopt(listener.get());
}

void NumParamMgrInterface::set_extra(Slot slot, const ExtraParam& extra) {
    extras_[static_cast<std::size_t>(slot)] = extra;
    adopt(extra.listener.get());
    adopt(extra.box_listener.get());
}

void NumParamMgrInterface::adopt(NumParamListener* listener) {
    if (listener != nullptr) {
        listener->set_mgr(this);
    }
}

void NumParamMgrInterface::activate() {
    if (primary_ != nullptr) {
        master_->bind(*primary_->get_control(), *primary_, param_index_);
    }
    for (const ExtraParam& extra : extras_) {
        // The default index of -1, or a missing listener, leaves a slot out. A slot that takes
        // part must have its item's control, which bind_extra() dereferences.
        if (extra.listener && extra.index >= 0) {
            bind_extra(extra);
        }
    }
    on_activate();
    // This comes after on_activate(), so a listener that an override pushes onto the same box goes
    // in ahead of the entry listener.
    if (value_box_.control && value_entry_listener_) {
        value_box_.control->push_back_listener(*value_entry_listener_);
    }
}

void NumParamMgrInterface::bind_extra(const ExtraParam& extra) const {
    extra.item.control->move_listener_to_back(*extra.listener);
    if (extra.box.control && extra.box_listener) {
        extra.box.control->move_listener_to_back(*extra.box_listener);
    }
    master_->bind(*extra.item.control, *extra.listener, extra.index);
}

void NumParamMgrInterface::show() {
    update_texts();
    // Kept in a local because hide() resets the master's active manager to null. The test further
    // down can then still tell a takeover from a repeated show(), which must not add the controls
    // to their cells again.
    NumParamMgrInterface* const previous = master_->get_active();
    if (previous != nullptr && previous != this) {
        hide(*previous);
    }
    on_show();
    master_->set_active(this);
    if (previous != this) {
        for_each_item([](pengui::CtrlGroupItem& cell, pengui::ControlInterface& control) {
            cell.add(control);
            cell.update_layout();
            control.refresh();
        });
    }
}

void NumParamMgrInterface::update_texts() const {
    const NormalizedParamInterface& param = primary_->use_param();
    set_text(get_name_box(), get_name_text(param));
    set_text(get_unit_box(), get_unit_text(param));
    set_text(get_value_box(), get_value_text(param));
}

void NumParamMgrInterface::hide(NumParamMgrInterface& manager) {
    // Only the active manager has its controls in the cells, so there is nothing to remove for
    // another one.
    if (&manager != master_->get_active()) {
        return;
    }
    manager.for_each_item([](pengui::CtrlGroupItem& cell, pengui::ControlInterface& control) {
        cell.remove(control);
        cell.invalidate_all();
    });
    pengui::ControlInterface& control = *manager.primary_->get_control();
    control.deactivate();
    control.refresh();
    master_->set_active(nullptr);
}

void NumParamMgrInterface::update_indicator() {
    constexpr double negligible = 1e-9;
    if (primary_ == nullptr) {
        return;
    }
    const ExtraParam& extra = extras_[static_cast<std::size_t>(Slot::b)];
    // The sign does not matter: -0.5 lights the highlight as 0.5 does, while 1e-12 counts as 0.
    const bool lit = std::abs(extra.listener->use_param().get_nat()) >= negligible;
    // The control is touched only on a change. As indicator_ starts out false, a first value of 0
    // sets nothing.
    if (lit != indicator_) {
        indicator_ = lit;
        primary_->get_control()->set_highlighted(0, lit);
    }
}

} // namespace mppi
