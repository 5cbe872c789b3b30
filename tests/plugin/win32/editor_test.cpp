/*
 * Opens each release library's editor in a real window and works it as a user would, then checks
 * the parameters, the edits reported to the host and the texts of dialogs. The fixture owns
 * library, instance and window, and start() renews the last two. Reports reach hear(), which keeps
 * one string of marks per parameter. Menus and dialogs are handled by a chain of steps that
 * converse() sets going before it clicks the button that opens the first of them.
 */
#include "effect/param_index.h"
#include "tests/plugin/win32/library_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win32/modal_driver.h"
#include "tools/test_host/editor_window.h"

#include <mutex>
#include <regex>
#include <thread>

#include <windows.h>

// The editors of the release libraries, worked with Windows' own mouse, keyboard, menus and dialogs.
namespace {

using host::Call;
using host::pump_until;
using host::Request;
using test::Spot;

// The result is ignored, so it doesn't matter whether the key exists. Running it before and after
// each test keeps stored options from reaching the next one.
void forget_options() {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quarvel");
}

void type_line(HWND field, const std::string& text) {
    // Selects the whole text, so the first character typed replaces it. With an empty `text`
    // nothing is typed and Return alone is posted, which leaves the field's content as it was.
    SendMessageA(field, EM_SETSEL, 0, -1);
    for (const char c : text) {
        PostMessageA(field, WM_CHAR, c, 0);
    }
    PostMessageA(field, WM_KEYDOWN, VK_RETURN, 0);
}

class Editor : public testing::TestWithParam<test::Release> {
protected:
    Editor() {
        forget_options();
        start();
    }

    // The body runs while window, instance and library still exist; the members go afterwards.
    // Ending the search first keeps an unfinished conversation from acting on a later test's
    // windows.
    ~Editor() override {
        test::stop_searching();
        SetCursorPos(0, 0);
        forget_options();
    }

    /// Replaces the instance with a new one, in a host that gives no tempo.
    void start(const std::string& vendor = "Quarvel", const std::string& product = "Test host") {
        // The window was made from the old instance, so it has to go before emplace() destroys
        // that instance. `edits_` is not cleared and carries over.
        window_.reset();
        const auto listener = [this](Request request, int index, float) { hear(request, index); };
        instance_.emplace(*library_, host::Workstation{.tempo = std::nullopt,
                                                       .vendor = vendor,
                                                       .product = product,
                                                       .listener = listener});
        window_.emplace(*instance_);
        // The real pointer and GetFocus() are used later, so the host's window has to be in front.
        SetForegroundWindow(GetParent(editor()));
    }

    HWND editor() const { return static_cast<HWND>(window_->editor()); }
    void click(Spot spot) const { window_->click(spot.x, spot.y); }

    /// What the host has heard of a parameter: "(" for a begin, "v" for each value, ")" for an end.
    std::string edits(int index) {
        // The listener may be called on another thread. The string is returned as a copy, so
        // callers read it without the lock.
        const std::lock_guard guard(mutex_);
        return edits_.at(index);
    }

    /// The glide after a release may be an edit of its own.
    bool has_whole_edits(int index) { return std::regex_match(edits(index), std::regex(R"((\(v+\))+)")); }

    /// Presses the real pointer's button.
    void press(Spot spot) const {
        // Spots are client coordinates of the editor, while the pointer is set in screen
        // coordinates. The button stays down, so the caller has to release it.
        POINT point{spot.x, spot.y};
        ClientToScreen(editor(), &point);
        SetCursorPos(point.x, point.y);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    }

    /// Drags a parameter's control with the real pointer until the host hears a value.
    void drag(int index) {
        press(skin_.controls[index]);
        EXPECT_TRUE(pump_until([&] {
            // Moves only count as a drag once the editor has taken the press and captured the
            // mouse. From then on each pass moves the pointer up by one, until a value is heard.
            if (GetCapture() == editor()) {
                mouse_event(MOUSEEVENTF_MOVE, 0, -1, 0, 0);
            }
            return edits(index).find('v') != std::string::npos;
        }));
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        // GetKeyState() follows the messages this thread has taken from its queue, so this waits
        // until the release has really been handled. Otherwise the next press could meet a button
        // that is still down.
        EXPECT_TRUE(pump_until([] { return GetKeyState(VK_LBUTTON) >= 0 && GetCapture() == nullptr; }));
    }

    /// Makes the parameter the active one and clicks its value. Null when no field opens.
    HWND open_value_field(int index) const {
        click(skin_.controls[index]);
        press(skin_.value_box);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        HWND field = nullptr;
        // The condition also stores what it finds, so `field` stays null when the wait runs out.
        pump_until([&] { return (field = FindWindowExA(editor(), nullptr, "EDIT", nullptr)) != nullptr; });
        return field;
    }

    // The steps of a modal conversation. Each waits for its window, answers, and goes on with `next`.
    using Step = std::function<void()>;

    // Picks the first entry whose label starts with `entry`, using the keyboard as a user would.
    Step choose(const std::string& entry, const Step& next = {}) {
        return when(test::find_popup, next, [entry](HWND popup) {
            const auto menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
            for (int position = 0; position < GetMenuItemCount(menu); ++position) {
                char label[256] = "";
                GetMenuStringA(menu, position, label, sizeof label, MF_BYPOSITION);
                // The Down key skips separators, whose label is empty, so only labelled entries
                // get a key press. For "Load...", a separator and "Save...", choosing "Save" posts
                // Down, Down, Return.
                if (*label != 0) {
                    PostMessageA(popup, WM_KEYDOWN, VK_DOWN, 0);
                }
                if (std::string_view(label).starts_with(entry)) {
                    PostMessageA(popup, WM_KEYDOWN, VK_RETURN, 0);
                    return;
                }
            }
            ADD_FAILURE() << "no entry " << entry;
            // Closes the menu, as its modal loop would otherwise keep waiting for a choice.
            EndMenu();
        });
    }

    // Relies on the dialog opening with the focus in its file name field; the Return from
    // type_line() then accepts it.
    Step name_file(const char* title, const std::string& path, const Step& next = {}) {
        return when([title] { return test::find_dialog(title); }, next,
                    [path](HWND) { type_line(GetFocus(), path); });
    }

    /// Leaves the box's text in `message_`.
    Step confirm(const char* title, const Step& next = {}) {
        return when([title] { return test::find_dialog(title); }, next,
                    [this](HWND box) {
                        // The identifier that Windows gives the text of a message box.
                        constexpr int text_id = 0xFFFF;
                        char text[1024] = "";
                        GetDlgItemTextA(box, text_id, text, sizeof text);
                        message_ = text;
                        // Posted, not sent, so this step is over before the box starts to close.
                        PostMessageA(box, WM_COMMAND, IDOK, 0);
                    });
    }

    static Step when(const std::function<HWND()>& find, const Step& next,
                     const std::function<void(HWND)>& act) {
        // Copies `find`, `next` and `act`, because the step runs after the references passed in
        // may have ended. `next` starts its own search only after `act`, so a chain written inside
        // out runs from the outside in.
        return [=] {
            test::once_found(find, [=](HWND found) {
                act(found);
                // An empty function marks the end of the chain; calling it would throw.
                if (next) {
                    next();
                }
            });
        };
    }

    void converse(Spot button, const Step& conversation) {
        // The search must be under way before the click, which may not return until the menu or
        // dialog it opens has closed. A window that never appears leaves the search running and
        // fails the wait below.
        conversation();
        click(button);
        EXPECT_TRUE(pump_until([] { return !test::is_searching(); }));
    }

    const test::Release& skin_ = GetParam();
    test::TempFolder folder_;
    std::string message_;
    std::mutex mutex_;
    std::array<std::string, ParamIndex::count> edits_;
    // Members are destroyed in reverse order: window, instance, library, then the strings and
    // mutex that the listener uses. The instance's code lives in the library, so this order has to
    // stay.
    std::optional<host::Library> library_{std::in_place, skin_.file()};
    std::optional<host::Instance> instance_;
    std::optional<host::EditorWindow> window_;

private:
    void hear(Request request, int index) {
        // Requests of other kinds leave no mark.
        const std::pair<Request, char> marks[] = {
            {Request::begin_edit, '('}, {Request::automate, 'v'}, {Request::end_edit, ')'}};
        for (const auto& [kind, mark] : marks) {
            if (request == kind) {
                const std::lock_guard guard(mutex_);
                edits_.at(index) += mark;
            }
        }
    }
};

TEST_P(Editor, EachControlEditsItsOwnParameter) {
    instance_->set_parameter(ParamIndex::dry_wet, 0.9F);
    for (int index = 0; index < ParamIndex::count; ++index) {
        // Still empty here, so neither the host's own set_parameter() nor the drags of earlier
        // controls were reported as an edit of this parameter.
        EXPECT_EQ(edits(index), "") << index;
        const float before = instance_->get_parameter(index);
        drag(index);
        // "(vv)(v)" passes; "(v", still open, and "()", without a value, do not.
        EXPECT_TRUE(pump_until([&] { return has_whole_edits(index); })) << index << ' ' << edits(index);
        EXPECT_NE(instance_->get_parameter(index), before) << index;
    }
}

TEST_P(Editor, HostWithoutABackgroundThreadEndsEditsWhenItIdles) {
    // Only these two names differ from the fixture's own start(), so the other behaviour has to
    // follow from them.
    start("ABLETON", "live");
    drag(ParamIndex::amount);
    // Longer than a hold and a background period together.
    EXPECT_FALSE(pump_until([&] { return has_whole_edits(ParamIndex::amount); }, 1.0));
    // Every pass calls idle, which must answer 1 by the time the open edit gets its end.
    EXPECT_TRUE(
        pump_until([&] { return instance_->call(Call::idle) == 1 && has_whole_edits(ParamIndex::amount); }));
}

TEST_P(Editor, AutomationFromAnotherThreadMovesEveryControlAndBack) {
    const host::Screenshot at_rest = window_->take_screenshot();
    for (int index = 0; index < ParamIndex::count; ++index) {
        const float before = instance_->get_parameter(index);
        // Goes to the far end, 0.3 to 1 or 0.7 to 0, so the control moves by at least half its
        // range. The thread has ended before the window is looked at.
        std::thread([&] { instance_->set_parameter(index, before < 0.5F ? 1 : 0); }).join();
        EXPECT_TRUE(pump_until([&] { return window_->take_screenshot() != at_rest; })) << index;
        instance_->set_parameter(index, before);
        // Stops the test on failure, since the later parameters are compared with the same
        // picture.
        ASSERT_TRUE(pump_until([&] { return window_->take_screenshot() == at_rest; })) << index;
        // Automation comes from the host and must not be reported back to it as an edit.
        EXPECT_EQ(edits(index), "");
    }
}

TEST_P(Editor, TypedValueReachesTheParameter) {
    HWND field = open_value_field(ParamIndex::amount);
    ASSERT_NE(field, nullptr);
    type_line(field, "-1234");
    EXPECT_TRUE(pump_until([&] {
        return instance_->text(Call::get_parameter_text, ParamIndex::amount) == "-1234";
    })) << instance_->text(Call::get_parameter_text, ParamIndex::amount);
}

TEST_P(Editor, ValueFieldLeftAsItOpenedChangesNothing) {
    // Its text, "1252.2", reads back as another value.
    constexpr float value = 0.9F;
    instance_->set_parameter(ParamIndex::amount, value);
    HWND field = open_value_field(ParamIndex::amount);
    ASSERT_NE(field, nullptr);
    type_line(field, "");
    // The field has to be gone before the checks, or they could pass before Return was handled.
    EXPECT_TRUE(pump_until([&] { return IsWindow(field) == FALSE; }));
    EXPECT_EQ(instance_->get_parameter(ParamIndex::amount), value);
    EXPECT_EQ(edits(ParamIndex::amount), "");
}

TEST_P(Editor, MemoryTravelsThroughABankFileIntoAnotherInstance) {
    const std::string file = folder_.file("mine.pbk");
    instance_->set_parameter(ParamIndex::amount, 0.123F);
    // With memory mode clicked first, the click on the second memory is expected to store the
    // current sound; further down the same click alone recalls it.
    click(skin_.memory_mode);
    click(skin_.second_memory);
    converse(skin_.save_bank, name_file("Save preset bank", file));

    // The new instance can know the stored value only through the file.
    start();
    converse(skin_.load_bank, name_file("Load preset bank", file));
    // The failed load comes after the good one, so the recall at the end also shows that it left
    // the loaded memories alone.
    test::write_file(file, "not a bank at all");
    converse(skin_.load_bank, name_file("Load preset bank", file, confirm("Error")));
    EXPECT_TRUE(message_.starts_with("Can't load bank file\n" + file + "\n\nCode -10")) << message_;

    click(skin_.second_memory);
    EXPECT_TRUE(pump_until([&] { return instance_->get_parameter(ParamIndex::amount) == 0.123F; }));
}

TEST_P(Editor, SavedSettingsAreAutoloadedByTheNextInstance) {
    const std::string file = folder_.file("mine.cfg.txt");
    converse(skin_.setup, choose("Save...", name_file("Save Setting File", file)));
    std::string settings = test::read_file(file);
    ASSERT_NE(settings.find("0_Tempo"), std::string::npos) << settings;
    // Turns "0_Tempo" into "2_Tempo", which moves Tempo from the first place to the third.
    test::write_file(file, settings.replace(settings.find("0_Tempo"), 1, "2"));

    converse(skin_.setup, choose("Autoload"));
    // Autoload leaves the running instance as it is; only the one started next takes the edited
    // order.
    EXPECT_EQ(instance_->text(Call::get_parameter_name, 0), "Tempo");
    start();
    EXPECT_EQ(instance_->text(Call::get_parameter_name, 0), "Amount");

    // Maps 0, 1 and 2 to themselves, so Tempo is first again. Unlike Autoload, "Load..." changes
    // the running instance at once.
    test::write_file(file, "Veltrane_config_section = { parameter_reorder_map = { 0 1 2 } }");
    converse(skin_.setup, choose("Load...", name_file("Load Setting File", file)));
    EXPECT_EQ(instance_->text(Call::get_parameter_name, 0), "Tempo");
}

TEST_P(Editor, AboutBoxNamesTheProduct) {
    // The first title is the menu entry, the second the caption of the box it opens.
    converse(skin_.setup, choose("About...", confirm("About...")));
    EXPECT_TRUE(message_.starts_with("Veltrane\nVersion  1.40.68201\n\n(c) ")) << message_;
}

TEST_P(Editor, HostMayUnloadThePlugInFromInsideItsDialog) {
    // This leaves the library loaded for good, so a copy takes its place.
    window_.reset();
    instance_.reset();
    std::filesystem::copy_file(skin_.file(), folder_.file("copy.dll"));
    library_.emplace(folder_.file("copy.dll"));
    start();

    converse(skin_.load_bank, when([] { return test::find_dialog("Load preset bank"); }, {},
                                   [this](HWND dialog) {
                                       // The instance goes before the library that holds its code.
                                       // The dialog was opened from that code, so cancelling it
                                       // returns there after the host has let go of both.
                                       instance_.reset();
                                       library_.reset();
                                       PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                                   }));
    // Here the window outlives its instance, the reverse of start(), and has to report that no
    // editor is left.
    EXPECT_EQ(window_->editor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, Editor, testing::ValuesIn(test::releases), test::release_name);

} // namespace
