/*
 * Checks how the mouse mode is read from a stored option, mended there, and kept in memory. The
 * manager holds its own copy, which follows the store only on a reload, so setting the mode works
 * even when the store refuses the write.
 */
#include "gui_toolkit/mouse_compat_mgr.h"

#include "foundation/persistent_key_list.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

namespace pengui {
namespace {

void store(const std::string& text) {
    sys::write_option("Quarvel", "MouseCompatibility", text);
}

std::string stored() {
    return sys::read_option("Quarvel", "MouseCompatibility").value_or("nothing");
}

TEST(MouseCompatMgr, ReplacesWhatItCannotReadWithEnhanced) {
    // A missing, unreadable or out-of-range text is replaced by "0". " 1st" counts as 1, since a
    // blank in front and letters behind are tolerated, and it is left as it stands.
    const struct {
        const char* text;
        MouseCompat mode;
        const char* text_afterwards;
    } cases[] = {
        {nullptr, MouseCompat::enhanced, "0"},     {"1", MouseCompat::compatible, "1"},
        {" 1st", MouseCompat::compatible, " 1st"}, {"2", MouseCompat::enhanced, "0"},
        {"-1", MouseCompat::enhanced, "0"},        {"yes", MouseCompat::enhanced, "0"},
    };
    for (const auto& c : cases) {
        test::reset_system();
        if (c.text != nullptr) {
            store(c.text);
        }
        SCOPED_TRACE(stored());
        // A new manager for each case, as an existing one would answer from memory.
        EXPECT_EQ(MouseCompatMgr().get_mouse_compat(), c.mode);
        EXPECT_EQ(stored(), c.text_afterwards);
    }
}

TEST(MouseCompatMgr, KeepsItsValueUntilReloadedEvenWithoutARegistry) {
    test::reset_system();
    MouseCompatMgr manager;
    manager.set_mouse_compat(MouseCompat::compatible);
    EXPECT_EQ(stored(), "1");

    store("0");
    // The store now says 0, but only the reload on the next line looks at it.
    EXPECT_EQ(manager.get_mouse_compat(), MouseCompat::compatible);
    EXPECT_EQ(manager.reload_mouse_compat(), MouseCompat::enhanced);

    test::deny_registry(true);
    manager.set_mouse_compat(MouseCompat::compatible);
    EXPECT_EQ(manager.get_mouse_compat(), MouseCompat::compatible);
    test::deny_registry(false);
}

} // namespace
} // namespace pengui
