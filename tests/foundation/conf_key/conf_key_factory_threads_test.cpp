/*
 * Parses a sound and a broken text on two threads at once, 500 times each, and expects every
 * result to carry its own thread's key name and error, although both go through use_instance().
 */
#include "foundation/conf_key/conf_key_factory.h"

#include <gtest/gtest.h>

#include <thread>

namespace basic {
namespace {

TEST(ConfKeyFactory, EachThreadGetsItsOwnTreeAndError) {
    const auto parse_often = [](const char* text, const char* name, int expected_error) {
        for (int i = 0; i < 500; ++i) {
            const auto [key, error] = ConfKeyFactory::use_instance().create_from_string(text);
            ASSERT_EQ(error, expected_error);
            ASSERT_EQ(key->get_name(), name);
        }
    };
    const std::jthread good(parse_often, "good = { a = 1 b = { 2 3 } }", "good", 0);
    const std::jthread bad(parse_often, "bad = { a = 1 b }", "bad", conf_key_error::bad_key_list);
}

} // namespace
} // namespace basic
