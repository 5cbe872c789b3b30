/*
 * Checks the text form of key trees in both directions. Trees built by hand go through the writer
 * and are compared with exact text or parsed again, and texts go through the parser and are
 * compared by error code and by the tree written back. The helpers parse and text_of are the two
 * directions, so a fault in either can fail a round trip.
 */
#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_factory.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "foundation/txt/string_utils.h"

#include <gtest/gtest.h>

#include <sstream>

namespace basic {
namespace {

ConfKeyFactory::Result parse(std::string_view text) {
    return ConfKeyFactory::use_instance().create_from_string(text);
}

// Gives an empty text for a null key, so the tables below can expect "" where the parser returns
// no tree.
std::string text_of(const ConfKeyInterface* key) {
    std::ostringstream stream;
    if (key != nullptr) {
        EXPECT_TRUE(stream << *key);
    }
    return stream.str();
}

ConfKeyContentMulti list_of(std::initializer_list<std::string> items) {
    ConfKeyContentMulti list;
    for (const std::string& item : items) {
        list.push_back(ConfKeyContentString(item));
    }
    return list;
}

// Adds one level of braces: the list a b is then written as { { a b } }.
ConfKeyContentMulti wrapped(const ConfKeyContentMulti& inner) {
    ConfKeyContentMulti list;
    list.push_back(inner);
    return list;
}

TEST(ConfKeyText, WritesTheLayoutOfSettingsFiles) {
    ConfKeyMulti root("Default");
    root.set_comment("two\nlines");
    root.set_key_path("version", "1.40");
    root.use_key("version").set_comment("plug-in version");
    // The seven items of this inner list share one line, with quotes for the comma, while the
    // eight of the next key get a line each.
    root.add_key(ConfKeyData("short list", wrapped(list_of({"1", "2", "3", "4", "5", "6", "7,"}))));
    root.add_key(ConfKeyData("long", list_of({"1", "2", "3", "4", "5", "6", "7", "8"})));
    root.add_key(ConfKeyMulti("map"));
    EXPECT_EQ(text_of(&root), "// two lines\n"
                              "Default =\n"
                              "{\n"
                              "   version = 1.40\t// plug-in version\n"
                              "   \"short list\" = { { 1 2 3 4 5 6 \"7,\" } }\n"
                              "   long = {\n"
                              "      1\n      2\n      3\n      4\n      5\n      6\n      7\n      8\n"
                              "   }\n"
                              "   map =\n"
                              "   {\n"
                              "   }\n"
                              "}");
    root.add_key(ConfKeyData());
    EXPECT_THROW(text_of(&root), std::runtime_error);
}

TEST(ConfKeyText, AwkwardValuesReadBack) {
    for (const char* value :
         {"", "a=b", "{a", "}", "http://a", "a\rb", "a\bb", "a\vb", "a\tb", "a/", "\xE9"}) {
        ConfKeyMulti root("root");
        root.set_key_path("key", value);
        // A second key follows, so a value whose end is misread runs into it and the parse goes
        // wrong.
        root.set_key_path("next", "1");
        const auto [key, error] = parse(text_of(&root));
        ASSERT_EQ(error, 0) << value;
        EXPECT_EQ(dynamic_cast<const ConfKeyMulti&>(*key).get_data_string("key"), value);
    }
}

TEST(ConfKeyText, WriterRefusesOnlyWhatWouldNotReadBack) {
    // Quotes do not keep a brace or an equals sign from acting as structure, so such values are
    // refused. Within a list, = is refused where it would be the second token after the key's
    // opening brace, the place it has in a nested key: { a = b } and { { = } } fail, { = a = } and
    // { { a = } } pass.
    const std::pair<ConfKeyData, bool> cases[] = {
        {ConfKeyData("k", "a\"b"), false},
        {ConfKeyData("a\nb", "v"), false},
        {ConfKeyData("k", "="), false},
        {ConfKeyData("k", "{"), false},
        {ConfKeyData("=", "v"), false},
        {ConfKeyData("}", "v"), false},
        {ConfKeyData("{", "v"), true},
        {ConfKeyData("k", list_of({"{"})), false},
        {ConfKeyData("k", wrapped(list_of({"a", "}"}))), false},
        {ConfKeyData("k", list_of({"a", "=", "b"})), false},
        {ConfKeyData("k", wrapped(list_of({"="}))), false},
        {ConfKeyData("k", list_of({"=", "a", "="})), true},
        {ConfKeyData("k", wrapped(list_of({"a", "="}))), true},
    };
    for (const auto& [key, writable] : cases) {
        ConfKeyMulti root("root");
        root.add_key(key);
        std::string text;
        EXPECT_EQ(root.write_to_string(text) == 0, writable) << text;
        if (writable) {
            EXPECT_EQ(text_of(parse(text).key.get()), text);
        }
    }
}

TEST(ConfKeyText, ParsesWhatIsCompleteAndReportsTheRest) {
    // An error does not rule out a tree: x = { a = 1 c } gives -1019 and keeps a = 1. An unclosed
    // plain brace gives -1020 and no key, whereas a quoted one still opens a list and gives -1017
    // with what was read so far.
    const std::tuple<const char*, int, const char*> cases[] = {
        {" // nothing \" {", 0, ""},
        {"a=b// c\r\n", 0, "a = b"},
        {"a = { }", 0, "a = { }"},
        {"a={b=c\r\nb={d{e}}}", 0, "a =\n{\n   b = c\n   b = { d { e } }\n}"},
        {"a =", -1015, ""},
        {"a = = b", -1015, ""},
        {"a = b c", -1015, "a = b"},
        {"a = \"{\" b c", -1017, "a = { b }"},
        {"a = \"{\"", -1018, "a = \"\""},
        {"x = { a = 1 c }", -1019, "x =\n{\n   a = 1\n}"},
        {"x = { a = 1 b = { c = 2 d } }", -1019, "x =\n{\n   a = 1\n}"},
        {"a = { b c", -1020, ""},
        {"a = b }", -1020, ""},
        {"a = \"b\nc\"", -1020, ""},
    };
    for (const auto& [text, error, tree] : cases) {
        const ConfKeyFactory::Result result = parse(text);
        EXPECT_EQ(result.error, error) << text;
        EXPECT_EQ(ConfKeyFactory::use_instance().get_last_error(), error) << text;
        EXPECT_EQ(text_of(result.key.get()), tree);
    }
    EXPECT_THROW(parse("a/b = c"), std::runtime_error);
}

TEST(ConfKeyText, AnOpenBraceHidesTheTokenizersOtherErrors) {
    for (const auto& [text, error] : {std::pair{"\"a\n{", -1021}, {"} {", -1022}, {"{ \"a", -1023}}) {
        std::vector<std::string> tokens;
        EXPECT_EQ(ConfKeyFactory::tokenize(text, tokens), error) << text;
    }
}

TEST(ConfKeyText, NestingIsLimitedHoweverItIsWritten) {
    struct Case {
        std::string_view open;
        std::string_view close;
        int error;
    };
    const Case cases[] = {
        {"{", "}", -1017},
        {"\"{\"", "\"}\"", -1017},
        {"{a=", "}", -1019},
        {"\"{\"a=", "\"}\"", -1019},
    };
    for (const Case& nesting : cases) {
        const auto error_at = [&nesting](int depth) {
            const auto repeat = [depth](std::string_view piece) {
                // repeat_pattern takes the length of the result, not the number of copies, so 256
                // levels of {a= need 256 * 3 = 768 characters.
                return qrv::txt::repeat_pattern(piece, depth * static_cast<int>(piece.size()));
            };
            return parse("a=" + repeat(nesting.open) + "b" + repeat(nesting.close)).error;
        };
        EXPECT_EQ(error_at(256), 0) << nesting.open;
        EXPECT_EQ(error_at(257), nesting.error) << nesting.open;
        // A depth far past the limit shows that nesting ends with an error code and does not use
        // up the call stack.
        EXPECT_EQ(error_at(100000), nesting.error) << nesting.open;
    }
}

} // namespace
} // namespace basic
