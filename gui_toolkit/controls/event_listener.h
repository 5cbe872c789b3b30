#pragma once

#include "gui_toolkit/core/messages.h"

namespace pengui {

class ControlInterface;
class EventListenerInterface;

/// Who changes a value. A tag may be any number; these are the ones that the controls pass.
namespace tags {
inline constexpr int gesture = 200; ///< the mouse
inline constexpr int glide = 50;    ///< a pot that runs on after the button was released
inline constexpr int reset = 1;     ///< a double click
} // namespace tags

enum class NotifyCode {
    button_pressed = 0,
    text_clicked = 1, ///< a text box that is not editable
    text_accepted = 2,
};

/// Follows a listener's values and messages on behalf of somebody else.
class MiscMgrInterface {
public:
    virtual ~MiscMgrInterface() = default;

    virtual void value_applied(double value, int tag) = 0;
    virtual void before_message(const MessageInterface& message) = 0;
    virtual void after_message(const MessageInterface& message) = 0;

    void set_owner(EventListenerInterface* owner) { owner_ = owner; }
    EventListenerInterface* get_owner() const { return owner_; }

private:
    EventListenerInterface* owner_ = nullptr;
};

/// Ties a control to the model. A new value passes three stages, each through all the control's listeners in
/// their order: may_change, one of the two filters, apply_value.
class EventListenerInterface {
public:
    virtual ~EventListenerInterface() = default;

    virtual void activated() = 0;
    virtual void deactivated() = 0;

    /// The user's hand has come down on the control, which goes on from its value once this returns. Here a
    /// listener takes the model for the user and brings the control up to it, as the control may not yet show
    /// the model's latest value.
    virtual void pressed(int tag) = 0;
    /// False vetoes a new value, or the beginning of a gesture.
    virtual bool may_change(int tag) = 0;
    /// A pot repeats this on every tick of its timer while the button is held.
    virtual void begin_change(int tag) = 0;
    virtual void end_change(int tag) = 0;

    /// Sees the values that come from the user.
    virtual double filter_value(double value, int tag) = 0;
    /// Sees the values that come from the model.
    virtual double filter_external_value(double value, int tag) = 0;
    /// For whoever turns a text into a value for the control; the controls themselves never call it.
    virtual double filter_typed_value(double value, int tag) = 0;
    /// Sees every value; the control keeps what its last listener returns.
    virtual double apply_value(double value, int tag) = 0;

    /// `click` is null for NotifyCode::text_accepted.
    virtual void notify(NotifyCode code, const MouseClick* click) = 0;

    virtual void before_message(const MessageInterface& message) = 0;
    virtual void after_message(const MessageInterface& message) = 0;

    virtual void set_control(ControlInterface* control) = 0;
    virtual ControlInterface* get_control() const = 0;
    virtual void attach_delegate(MiscMgrInterface* delegate) = 0;
};

/// Agrees to everything and changes nothing.
class DefaultEventListener : public EventListenerInterface {
public:
    void activated() override {}
    void deactivated() override {}

    void pressed(int /*tag*/) override {}
    bool may_change(int /*tag*/) override { return true; }
    void begin_change(int /*tag*/) override {}
    void end_change(int /*tag*/) override {}

    double filter_value(double value, int /*tag*/) override { return value; }
    double filter_external_value(double value, int /*tag*/) override { return value; }
    double filter_typed_value(double value, int /*tag*/) override { return value; }
    double apply_value(double value, int tag) override;

    void notify(NotifyCode /*code*/, const MouseClick* /*click*/) override {}

    void before_message(const MessageInterface& message) override;
    void after_message(const MessageInterface& message) override;

    void set_control(ControlInterface* control) override { control_ = control; }
    ControlInterface* get_control() const override { return control_; }
    void attach_delegate(MiscMgrInterface* delegate) override;

private:
    ControlInterface* control_ = nullptr;
    MiscMgrInterface* delegate_ = nullptr;
};

} // namespace pengui
