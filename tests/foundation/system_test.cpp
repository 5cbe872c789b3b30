/*
 * Tests the system helpers on a fake system whose clock, registry and debug output the tests
 * control, along with path handling, the revision keyword, rounding and SharedPtr. The fake keeps
 * its state between calls, so tests that depend on a fresh registry or empty debug output reset it
 * first.
 */
#include "foundation/math/rounding.h"
#include "foundation/path.h"
#include "foundation/persistent_key_list.h"
#include "foundation/shared_ptr.h"
#include "foundation/svn_rev.h"
#include "foundation/system.h"
#include "foundation/timer_reliable.h"
#include "tests/support/fake_system.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Clock, KeepsCountingWhenTheTickCountWraps) {
    constexpr double day = 24 * 3600;
    const double start = sys::get_time_s();
    for (int step = 1; step <= 4; ++step) {
        // A 32-bit count of milliseconds wraps after about 49.7 days. Steps of 40 days cross that
        // point, yet no step spans more than one wrap.
        test::advance_clock(40 * day);
        EXPECT_NEAR(sys::get_time_s() - start, step * 40 * day, 1e-4);
    }
}

TEST(Clock, TimerMeasuresAcrossTheWrap) {
    // Leaves the tick count 256 ms short of the wrap, so that the 1.5 s measured next run across
    // it.
    test::advance_clock((0xFFFFFF00U - sys::get_tick_count()) / 1000.0);
    const qrv::sys::TimerReliable timer;
    test::advance_clock(1.5);
    EXPECT_EQ(timer.get_precise_time(), 1.5);
}

TEST(Resources, MissingOneIsEmptyAndReported) {
    test::reset_system();
    EXPECT_TRUE(sys::get_resource("APIC", "gone").empty());
    EXPECT_EQ(test::take_debug_output(),
              "sys::get_resource: Error: couldn't load ressource. Name : gone, Type : APIC\n");
}

TEST(Options, UnusableRegistryIsAnAnswerNotAnException) {
    test::reset_system();
    EXPECT_EQ(sys::read_option("Maker/Product", "Mode"), std::nullopt);
    EXPECT_NO_THROW(sys::PersistentKeyList("Maker/Product", false)) << "reading creates the key";
    EXPECT_TRUE(sys::write_option("Maker/Product", "Mode", "1"));
    EXPECT_EQ(sys::read_option("Maker/Product", "Mode"), "1");

    test::deny_registry(true);
    // The stored "1" is still there, but a registry that refuses access reads like an option that
    // was not set.
    EXPECT_EQ(sys::read_option("Maker/Product", "Mode"), std::nullopt);
    EXPECT_FALSE(sys::write_option("Maker/Product", "Mode", "0"));
    test::deny_registry(false);
}

TEST(Path, SplitsAtTheLastSeparatorOrTheDrive) {
    // The directory loses its last separator but keeps the colon of a drive, whether or not a
    // separator follows it. Without either, the whole text is the name.
    const struct {
        const char *path, *dir, *name;
    } cases[] = {
        {R"(C:\Music\set.cfg.txt)", R"(C:\Music)", "set.cfg.txt"},
        {R"(C:\Music/banks/)", R"(C:\Music/banks)", ""},
        {R"(C:\a.pbk)", "C:", "a.pbk"},
        {"C:\\\x83\\\\\x83\\.pbk", "C:\\\x83\\", "\x83\\.pbk"}, // Characters whose second byte is "\".
        {"C:a.pbk", "C:", "a.pbk"},
        {"a.pbk", "", "a.pbk"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys::get_dir(c.path), c.dir) << c.path;
        EXPECT_EQ(sys::get_file_name(c.path), c.name) << c.path;
    }
}

TEST(Path, EscapesSeparatorsAndCarets) {
    // Both kinds of separator become "^/", so a backslash comes back as a slash.
    EXPECT_EQ(sys::escape_path(R"(a/b\c^/)"), "a^/b^/c^^^/");
    EXPECT_EQ(sys::unescape_path("a^/b^/c^^^/"), "a/b/c^/");
    // A caret before a character that needs no escape is dropped together with it, and so is a
    // caret at the end.
    EXPECT_EQ(sys::unescape_path("a^xb^"), "ab");
}

TEST(Path, FileExistsOnceWritten) {
    const test::TempFolder folder;
    EXPECT_FALSE(sys::file_exists(folder.file("a")));
    test::write_file(folder.file("a"), "");
    EXPECT_TRUE(sys::file_exists(folder.file("a")));
}

TEST(SvnRev, NeedsAllThreeItemsOfTheKeyword) {
    using qrv::svnrev::SvnRev;
    EXPECT_EQ(SvnRev::use_instance()->get_rev(), 68201);
    EXPECT_EQ(SvnRev::use_instance()->get_text(), "68201");
    // These lack the number, the closing dollar sign and a readable number, in this order.
    for (const char* keyword : {"$Revision$", "$Revision: 12", "$Revision: x $"}) {
        EXPECT_EQ(SvnRev(keyword).get_rev(), -1) << keyword;
        EXPECT_EQ(SvnRev(keyword).get_text(), "error") << keyword;
    }
}

TEST(Rounding, AgreesWithTheLibraryAtHalvesAndWholes) {
    // Steps of 0.25 are exact in binary, so x hits halves and wholes precisely. Halves go up: -2.5
    // gives -2.
    for (double x = -3; x <= 3; x += 0.25) {
        EXPECT_EQ(qrv::math::round_int(x), std::floor(x + 0.5)) << x;
        EXPECT_EQ(qrv::math::floor_int(x), std::floor(x)) << x;
        EXPECT_EQ(qrv::math::ceil_int(x), std::ceil(x)) << x;
    }
}

struct Base {
    virtual ~Base() = default;
    // Lets one object own the next, which the assignment from inside a dying object needs.
    qrv::mem::SharedPtr<Base> next;
};

struct Counted : Base {
    explicit Counted(int& counter) : deletions(counter) {}
    ~Counted() override { ++deletions; }
    // Refers to the test's own counter, which must outlive the object; the tests declare it before
    // their pointers.
    int& deletions;
};

TEST(SharedPtr, LastHolderDeletesOnce) {
    int deletions = 0;
    qrv::mem::SharedPtr<Base> last;
    {
        const auto first = qrv::mem::make_shared<Counted>(deletions);
        last = first;
        // Repeating the assignment must leave the count balanced, or the object would die early or
        // outlive its last holder.
        last = first;
    }
    EXPECT_EQ(deletions, 0);
    last = {};
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(last);
}

TEST(SharedPtr, TakesAPointerThatOnlyItsOldObjectHolds) {
    int deletions = 0;
    qrv::mem::SharedPtr<Base> head(new Counted(deletions));
    head->next = qrv::mem::make_shared<Counted>(deletions);
    // The right side lives inside the object that this assignment releases. The new object must be
    // held before the old one is let go, or it would be deleted along with it.
    head = head->next;
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(head->next);
}

} // namespace
