#pragma once

#include "editor/product/veltrane_gui.h"
#include "tests/support/fake_window.h"
#include "tests/support/scripted_host.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace test {

struct SkinCase {
    const char* name; ///< Also that of its resource set.
    const skins::Skin& skin;

    friend std::ostream& operator<<(std::ostream& out, const SkinCase& row) { return out << row.name; }
};

extern const std::array<SkinCase, 2> skin_cases;

/// The product with its editor in a scripted host, and a user in front of it. Change the host's script and
/// `with_midi`, then load() or start().
class EditorRig {
public:
    /// Adds the skin's resources and the factory banks; it does not reset the system.
    explicit EditorRig(const SkinCase& row);

    /// False when the host gets no plug-in.
    bool load();
    /// False when the plug-in says that it failed.
    bool open();
    void close();
    /// load() and open(), after which the host's record is empty. Throws when either fails.
    void start();

    VeltraneGui& gui() const { return *gui_; }
    /// Also while it is closed.
    FakeWindow& window() const { return dynamic_cast<FakeWindow&>(*gui_->get_window()); }
    /// Of the DSP's parameter `index`.
    pengui::ControlInterface& control(int index) const;
    /// The control at that place on the screen, or null.
    pengui::ControlInterface* control_at(const skins::Placement& placement) const;
    /// The same for a text box. Throws when there is none.
    const pengui::TextBox& box_at(const skins::Placement& placement) const;
    const std::string& text_at(const skins::Placement& placement) const {
        return box_at(placement).get_text();
    }

    /// The middle of what can be hit.
    static pengui::Point centre_of(const skins::Placement& placement);
    /// Where a press drags the parameter's knob or fader, and does not spin it.
    pengui::Point grip_of(int index) const;
    /// Where a press spins it down: beside a fader's handle, in a knob's lower left corner.
    pengui::Point spin_point_of(int index) const;
    /// The up arrow of the tempo's spin.
    pengui::Point tempo_up_arrow() const;

    void click(const skins::Placement& placement) const { window().click(centre_of(placement)); }
    /// Makes the parameter the active one, with a click that leaves the value of a knob or a fader alone.
    void touch(int index) const;
    /// Drags the parameter's knob or fader towards higher values, and holds it until it has got there.
    void hold_and_drag(int index, int pixels) const;
    /// The same, and lets go.
    void drag(int index, int pixels) const;
    /// Clicks a text box, types and presses Enter. Throws when the box cannot be edited.
    void type(const skins::Placement& placement, const std::string& text) const;

    /// Moves the clock with the editor's timers running, then lets the background thread make a pass.
    void wait(double seconds) const;
    /// Long enough for the editor to notice a write, and too short for a writer's hold to end.
    void poll() const { wait(2 * pengui::WindowInterface::poll_period); }
    /// Moves the clock a millisecond at a time until the control shows what its parameter holds, which it
    /// does at the editor's poll. A write that follows stays unseen for most of a poll period.
    void wait_until_shown(int index) const;
    /// One silent block, with which the plug-in learns the host's tempo.
    void process() const;

    const skins::Skin& skin;
    bool with_midi = false;
    ScriptedHost host;

private:
    VeltraneGui* gui_ = nullptr;
};

/// A test that runs over both skins, on a fresh system. Derive a suite from it, and name that in
/// INSTANTIATE_FOR_BOTH_SKINS.
class EditorTest : public testing::TestWithParam<SkinCase>, public EditorRig {
protected:
    EditorTest();
};

} // namespace test

#define INSTANTIATE_FOR_BOTH_SKINS(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(test::skin_cases), testing::PrintToStringParamName())
