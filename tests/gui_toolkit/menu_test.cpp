/*
 * Checks the menu's nodes, their labels and ids, and then a complete menu request in a fake
 * window. The request runs until the menu comes down, and meanwhile a callback may stop the menu,
 * or close or destroy the window. The chosen item hears of the choice only if menu and window both
 * lasted.
 */
#include "gui_toolkit/menu.h"

#include "tests/support/fake_window.h"
#include "tests/support/probe_node.h"

#include <gtest/gtest.h>

namespace pengui {
namespace {

TEST(MenuItem, NeverSharesItsId) {
    const MenuItem original("Name", true, true);
    MenuItem copy = original;
    const auto id = copy.get_id();
    EXPECT_EQ(id, original.get_id() + 1);
    EXPECT_TRUE(copy.is_disabled() && copy.is_checked());

    // Assignment takes over the name but keeps the id, so the item is still found under the number
    // it had.
    copy = MenuItem("Other");
    EXPECT_EQ(copy.get_id(), id);
    EXPECT_EQ(copy.get_name(), "Other");
}

TEST(MenuNodes, LabelsShowAmpersandsAndMarkTitles) {
    const std::string long_name(200, 'x');
    // A single ampersand would be taken by the system's menus as the mark of a shortcut key.
    EXPECT_EQ(MenuList("R&B").get_label(), "R&&B");
    EXPECT_EQ(MenuItem(long_name).get_label().size(), 126U);
    EXPECT_EQ(MenuDelimiter().get_label(), "");
    // Dashes fill the title up to 40 characters: 12 and 28. A long title is cut at 126, just as a
    // long item is.
    EXPECT_EQ(MenuDelimiter("Presets").get_label(), "--- Presets " + std::string(28, '-'));
    EXPECT_EQ(MenuDelimiter(long_name).get_label(), "--- " + std::string(122, 'x'));
}

TEST(MenuList, KeepsItsOrderAndRemovesEveryOccurrence) {
    MenuItem a;
    MenuItem b;
    MenuList list;
    list.push_back(a);
    list.push_back(a);
    // insert, remove and erase return the number of nodes left in the list; remove takes out both
    // entries of a.
    EXPECT_EQ(list.insert(b, 1), 3);
    EXPECT_EQ(&list.get_node(1), &b);
    EXPECT_EQ(list.remove(a), 1);
    EXPECT_EQ(list.erase(0), 0);
}

TEST(Menu, ChoiceCountsOnlyIfTheMenuAndItsWindowLasted) {
    using Window = std::unique_ptr<test::FakeWindow>;
    // The callbacks take the owning pointer by reference, so that the last one can destroy the
    // window in the middle of its own process call.
    const std::pair<void (*)(Window&), int> cases[] = {
        {[](Window& window) { window->run_for(0.1); }, 1},
        {[](Window& window) { EXPECT_EQ(window->process(MenuStop()), request_done); }, 0},
        {[](Window& window) { window->close(); }, 0},
        {[](Window& window) { window.reset(); }, 0},
    };
    for (const auto& c : cases) {
        test::CountingItem item("Item");
        MenuList sub_menu("Sub");
        MenuList root;
        sub_menu.push_back(item);
        root.push_back(sub_menu);
        auto window = std::make_unique<test::FakeWindow>(Point{10, 10});
        window->open(nullptr);
        // With no menu up there is nothing to stop, and the request is refused.
        EXPECT_EQ(window->process(MenuStop()), request_refused);

        window->menu.next_choice = "Sub/Item";
        window->menu.while_up = [&] { c.first(window); };
        // The request counts as done in all four cases, even where the choice is thrown away.
        EXPECT_EQ(window->process(MenuRequest(root)), request_done);
        EXPECT_EQ(item.times_chosen, c.second) << "case " << &c - cases;
    }
}

} // namespace
} // namespace pengui
