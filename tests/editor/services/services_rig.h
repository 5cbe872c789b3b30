#pragma once

#include "tests/editor/editor_rig.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

#include <string>
#include <vector>

namespace test {

/// Clicks the setup button and chooses that entry; with no name, dismisses the menu.
inline void use_setup_menu(const EditorRig& rig, const std::string& choice = {}) {
    rig.window().menu.next_choice = choice;
    rig.click(rig.skin.info.setup_button.placement);
}

/// The last menu from the top: "[x] " before a checked item, a disabled one in brackets, "# " before a title.
inline Lines describe(const FakeMenu& menu) {
    Lines lines;
    for (const FakeMenu::Entry& entry : menu.entries) {
        const std::string line = (entry.checked ? "[x] " : "") + entry.name;
        if (entry.kind == FakeMenu::Entry::Kind::delimiter) {
            lines.push_back("# " + line);
        } else {
            lines.push_back(entry.disabled ? "(" + line + ")" : line);
        }
    }
    return lines;
}

/// An editor whose user answers dialogs, and has a folder for files.
class ServicesTest : public EditorTest {
protected:
    /// Opens the setup menu and returns the lines that describe() gives for it and that hold `part`.
    Lines setup_menu(const std::string& part = {}) const {
        use_setup_menu(*this);
        Lines lines = describe(window().menu);
        std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
        return lines;
    }
    void choose(const std::string& entry) const { use_setup_menu(*this, entry); }
    /// For the entries whose names change.
    void choose_starting_with(const std::string& start) const {
        use_setup_menu(*this);
        for (const FakeMenu::Entry& entry : std::vector(window().menu.entries)) {
            if (entry.name.starts_with(start)) {
                choose(entry.name);
            }
        }
    }

    /// The boxes shown since the last call, as "title: text".
    Lines take_boxes() {
        Lines lines;
        for (const FakeDialogs::Box& box : std::exchange(dialogs.boxes, {})) {
            lines.push_back(box.title + ": " + box.text);
        }
        return lines;
    }

    FakeDialogs dialogs;
    TempFolder folder;
};

} // namespace test
