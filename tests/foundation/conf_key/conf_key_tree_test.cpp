/*
 * Checks how key lists find, replace and copy their keys. Lookups go by name and kind or by a path
 * through nested lists, and changes made by one call are read back through the others. Indices
 * follow the order in which keys were added, so the steps within a test depend on each other.
 */
#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace basic {
namespace {

TEST(ConfKeyTree, KeysOfOneNameAreFoundByKindAndReplacedFromTheFront) {
    ConfKeyMulti root;
    root.add_key(ConfKeyData("a", "first"));
    root.add_key(ConfKeyMulti("a"));
    root.add_key(ConfKeyData("a", "third"));
    EXPECT_EQ(root.find_multi_index("a"), 1);
    EXPECT_EQ(root.find_data_index("a", 1), 2);
    EXPECT_EQ(root.find_index("a", 3), -1);
    EXPECT_THROW(root.find_index_throw("A"), std::runtime_error);
    // There is no key a/b here or at the end of the test; what changes is the number of keys named
    // a.
    EXPECT_FALSE(root.is_key_path_unique("a/b"));

    root.set_key(ConfKeyData("a", "new"));
    EXPECT_EQ(root.get_data_string("a"), "new");
    root.erase_key_at(0);
    root.erase_key_at(0);
    EXPECT_EQ(root.get_data_string("a"), "third");
    EXPECT_TRUE(root.is_key_path_unique("a/b"));
}

TEST(ConfKeyTree, PathsLeadThroughKeyListsOnly) {
    ConfKeyMulti root;
    root.set_key_path("x", "in the way");
    // The data key x cannot hold further keys, so a list takes its place and the root still has
    // one key.
    root.set_key_path("x/y/z", "1");
    root.set_key_path("x\\y/w/", "2");
    EXPECT_EQ(root.get_nbr_keys(), 1);
    EXPECT_EQ(root.get_data_string("x/y\\z"), "1");
    EXPECT_EQ(root.get_data_string("x/y/w"), "2");
    EXPECT_EQ(root.get_data_string("x/y"), "");
    EXPECT_FALSE(root.has_key("x/y/z/below"));
    EXPECT_THROW(root.use_key("x/missing"), std::runtime_error);
    for (const char* malformed : {"", "/x", "x//y"}) {
        EXPECT_THROW(root.find_key(malformed), std::runtime_error) << malformed;
    }
}

TEST(ConfKeyTree, CopiesShareNothingAndMayComeFromInsideTheTarget) {
    ConfKeyMulti root("root");
    root.set_key_path("x/y", "old");
    ConfKeyMulti copy = root;
    auto& data = dynamic_cast<ConfKeyData&>(root.use_key("x/y"));
    dynamic_cast<ConfKeyContentString&>(data.use_content()).set_string("new");
    EXPECT_EQ(copy.get_data_string("x/y"), "old");

    // The source lies inside the target, so it must be copied before the target's old keys are
    // destroyed.
    copy = dynamic_cast<ConfKeyMulti&>(copy.use_key("x"));
    EXPECT_EQ(copy.get_name(), "x");
    EXPECT_EQ(copy.get_data_string("y"), "old");
}

TEST(ConfKeyTree, NamesHoldNoSeparators) {
    EXPECT_THROW(ConfKeyData("a/b"), std::runtime_error);
    EXPECT_THROW(ConfKeyMulti().set_name("a\\b"), std::runtime_error);
    EXPECT_EQ(ConfKeyInterface::make_valid_name("My Plug-in/2\xE9"), "My_Plug_in_2_");
}

} // namespace
} // namespace basic
