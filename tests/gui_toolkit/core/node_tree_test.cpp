/*
 * Builds small trees of controls, groups and splits and checks where the parts are placed and
 * which of them a message reaches. The probes write their names into a shared trace, so a string
 * gives both the receivers and their order. Positions add up from the root downwards. A group
 * stops at the first answer other than zero, while a split carries on.
 */
#include "gui_toolkit/controls/control_interface.h"
#include "gui_toolkit/core/ctrl_group_item.h"
#include "gui_toolkit/core/sp_tree_split.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pengui {
namespace {

/// Signs a trace for each click and each RedrawBegin that reaches it.
class Probe : public ControlInterface {
public:
    Probe(char name, std::string& trace) : name_(name), trace_(trace) { set_box(0, 0, 20, 20); }

    // A test replaces this to return another result, or to change the tree in the middle of a
    // pass.
    std::function<int()> answer = [] { return 0; };

protected:
    int on_mouse_click(const MouseClick&) override { return sign(); }
    int on_redraw_begin(const RedrawBegin&) override { return sign(); }

private:
    int sign() {
        trace_ += name_;
        return answer();
    }

    char name_;
    std::string& trace_;
};

struct NodeTree : ::testing::Test {
    // Places the root first and then tells the whole tree that it is shown.
    static void open(SPTreeNodeInterface& root, Point position = {}) {
        root.set_position(position);
        root.process(ShowObject(broadcast_area, true));
    }

    std::string route(SPTreeNodeInterface& root, const MessageInterface& message) {
        // The probes only append, so the trace must be emptied to hold the route of this one
        // message.
        trace.clear();
        result = root.process(message);
        return trace;
    }

    const MouseClick click{{5, 5}, button::left};
    const RedrawBegin broadcast{broadcast_area};
    std::string trace;
    int result = 0;
    Probe a{'a', trace};
    Probe b{'b', trace};
    Probe c{'c', trace};
    CtrlGroupItem first;
    CtrlGroupItem second;
    CtrlGroupSplit row{Orientation::row};
};

TEST_F(NodeTree, NestedSplitsPlaceTheirCellsAndControls) {
    CtrlGroupItem top;
    CtrlGroupSplit column(Orientation::column);
    a.set_position({-3, 4});
    second.add(a);
    row.push_back(second, 50);
    // Inserted in front of the second cell, which moves to offset 100. The result is the new
    // number of cells.
    EXPECT_EQ(row.insert(first, 100, 0), 2);
    column.push_back(top, 30);
    column.push_back(row, 40);
    open(column, {10, 0});

    // x is 10 for the root, 100 for the first cell and -3 for the control; y is 30 for the top
    // cell and 4.
    EXPECT_EQ(a.get_position(), (Point{107, 34}));
    EXPECT_EQ(row.get_child_offset(1), 100);
    EXPECT_EQ(row.get_extent(), (Rect{10, 30, 160, 536870911}));
    EXPECT_EQ(column.get_extent(), (Rect{10, 0, 536870911, 70}));
    // The row starts at x = 10, so its first cell covers 10 to 109. Points beyond either end go to
    // the nearest cell.
    for (const auto& [x, child] : {std::pair{-5, 0}, {109, 0}, {110, 1}, {500, 1}}) {
        EXPECT_EQ(row.find_child({x, 0}), child) << x;
    }

    row.remove(0);
    // With the first cell gone the second moves left by its 100 pixels: 10 - 3 is 7.
    EXPECT_EQ(a.get_position(), (Point{7, 34}));
    EXPECT_FALSE(first.is_visible());

    row.replace(first, 20, 0);
    EXPECT_TRUE(first.is_visible());
    EXPECT_EQ(first.get_position(), (Point{10, 30}));
    EXPECT_FALSE(a.is_visible());
    EXPECT_EQ(second.get_parent(), nullptr);
}

TEST_F(NodeTree, SplitRoutesByAreaAndIsNotStoppedByAnAnswer) {
    // This box reaches far over the second cell, yet an area from 105 to 110 must not find it: the
    // split picks by cell, not by what the controls cover.
    a.set_box(0, 0, 500, 20);
    a.answer = [] { return 1; };
    first.add(a);
    second.add(b);
    row.push_back(first, 100);
    row.push_back(second, 50);
    open(row);

    EXPECT_EQ(route(row, RedrawBegin({105, 0, 110, 10})), "b");
    EXPECT_EQ(route(row, RedrawBegin({120, 0, 130, 10})), "") << "an edge that only touches the box";
    EXPECT_EQ(route(row, broadcast), "ab");
    // The 1 from the first probe neither keeps the message from the second cell nor comes back to
    // the caller.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(a.invalidate_self(), request_refused) << "the root has no window";
}

TEST_F(NodeTree, MouseGoesFromTheTopDownAndDrawingFromTheBottomUp) {
    second.add(a);
    first.add(b);
    first.add(c);
    first.add_group(second);
    open(first);

    // Later controls lie on top, and a nested group lies beneath the controls of its parent,
    // though it was added last.
    EXPECT_EQ(route(first, click), "cba");
    EXPECT_EQ(route(first, broadcast), "abc");
    // The box runs from 0 to 20 with the far edge left out, so x = 20 misses.
    EXPECT_EQ(route(first, MouseClick({20, 5}, button::left)), "");

    b.answer = [] { return 7; };
    EXPECT_EQ(route(first, click), "cb");
    EXPECT_EQ(result, 7);
    // Drawing is cut short by an answer too: c, which comes after b, is not reached.
    EXPECT_EQ(route(first, broadcast), "ab");

    // The control sits in the nested group, and a group removes only its own direct members.
    EXPECT_EQ(first.remove(a), -1);
    EXPECT_EQ(first.remove_group(row), -1);
    EXPECT_EQ(first.remove_group(second), 0);
    EXPECT_FALSE(a.is_visible());
    first.remove_at(0);
    EXPECT_EQ(route(first, click), "c");
}

TEST_F(NodeTree, ChangingTheListEndsThePassEvenAcrossANestedOne) {
    for (Probe* probe : {&a, &b, &c}) {
        first.add(*probe);
    }
    open(first);
    a.answer = [&] {
        // Removing c leaves b next in line, but the pass must end, as its place in the list is no
        // longer good. The nested pass that follows must not wipe out the note that the list has
        // changed.
        first.remove(c);
        first.process(RedrawEnd(broadcast_area));
        return 0;
    };
    EXPECT_EQ(route(first, broadcast), "a");
    EXPECT_EQ(first.get_control_count(), 2);
}

TEST_F(NodeTree, ShapedHitTestDecidesAloneInTheControlsCoordinates) {
    struct LeftOfOrigin : BoundingBoxCustomChecker {
        bool is_inside(Point point) const override { return point.x < 0; }
    } shape;
    a.set_custom_checker(&shape);
    first.add(a);
    open(first, {50, 0});

    // The click is 45 pixels left of the control and outside its box, but the shape accepts it.
    // The next one lies in the box and is turned down.
    EXPECT_EQ(route(first, click), "a");
    EXPECT_EQ(route(first, MouseClick({55, 5}, button::left)), "");
    EXPECT_EQ(shape.get_owner(), &a);
}

} // namespace
} // namespace pengui
