/*
 * Loads small handmade glyph strips as resources and draws text with them into an array. A strip
 * holds its glyphs side by side, and its last row is not drawn but marks where one ends and the
 * next begins. The layout gives text, alignment, box and colour, while the view says which part of
 * the plane the buffer shows.
 */
#include "gui_toolkit/font_factory.h"

#include "tests/support/allocation_counter.h"
#include "tests/support/apic_fixture.h"
#include "tests/support/array_buffer.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

namespace pengui {
namespace {

class Fonts : public testing::Test {
protected:
    // Drops the resources that load() registered, so they do not reach another test.
    void TearDown() override { test::reset_system(); }

    static std::unique_ptr<FontInterface> load(const std::vector<std::uint8_t>& bytes) {
        test::add_resource("APIC", "FONT", bytes);
        return FontFactory::get_instance().load("FONT");
    }
};

TEST_F(Fonts, TextIsAlignedAndCutToItsBoxAndTheView) {
    // Three glyphs, "ab", "cde" and "f", over "AB", "CDE" and "F": white on black leaves the coverage less
    // one.
    const std::string strip = "bcdefg"
                              "BCDEFG"
                              "112221";
    const auto font = load(test::make_apic(apic::unicolor_font, {6, 3}, {strip.begin(), strip.end()}));
    struct Case {
        const char* text;
        Alignment alignment;
        Point box;
        Rect view;
        const char* expected;
    };
    // Character 0xF0 has no glyph and takes no room. Centred, 3 columns in 6 start at (6 - 3) / 2
    // = 1. Aligned right, 6 columns in 4 start at -2, so the box cuts off "cd" and leaves "ecde".
    // A box one row high cuts off the capitals.
    const Case cases[] = {
        {"\2\1", Alignment::left, {6, 9}, {0, 0, 6, 3}, "fcde..FCDE........"},
        {"\2\xF0\2", Alignment::left, {6, 9}, {0, 0, 4, 1}, "ff.."},
        {"\1", Alignment::centre, {6, 9}, {0, 0, 6, 1}, ".cde.."},
        {"\1\1", Alignment::right, {4, 9}, {-1, 0, 5, 1}, ".ecde."},
        {"\1\1", Alignment::left, {4, 1}, {0, -1, 5, 2}, ".....cdec......"},
        {"\1", Alignment::left, {6, 9}, {1, 1, 2, 3}, "D."},
        {"\1", Alignment::left, {6, 9}, {3, 0, 5, 1}, ".."},
    };
    for (const Case& c : cases) {
        TextLayout layout;
        layout.set_text(c.text);
        layout.set_alignment(c.alignment);
        layout.set_size(c.box);
        layout.set_colour(0xFFFFFF);
        test::ArrayBuffer buffer(c.view.size());
        const test::AllocationCounter allocations;
        font->draw_text(c.view, buffer, layout);
        EXPECT_EQ(allocations.count(), 0U);

        std::string drawn;
        for (const Pixel pixel : buffer.pixels) {
            // Turns the pixels back into letters; untouched black becomes a dot.
            drawn += pixel.r == 0 ? '.' : static_cast<char>(pixel.r);
        }
        EXPECT_EQ(drawn, c.expected);
    }
}

TEST_F(Fonts, OneKindTakesTheLayoutsColourAndTheOtherItsPalettes) {
    TextLayout layout;
    // The length must be given, since glyph 0 is a zero character and would end a plain string.
    layout.set_text({"\0", 1});
    layout.set_size({1, 1});
    layout.set_colour_rgb(128, 64, 0);
    const auto over_white = [&](const std::vector<std::uint8_t>& resource) {
        test::ArrayBuffer buffer({1, 1}, {255, 255, 255, 9});
        load(resource)->draw_text({0, 0, 1, 1}, buffer, layout);
        return buffer.at(0, 0);
    };
    EXPECT_EQ(over_white(test::make_apic(apic::unicolor_font, {1, 2}, {255, 0})), (Pixel{0, 64, 128, 9}));
    // Three quarters of palette entry 1 over white: 255 - 0.75 * 200 is 105 and 255 - 0.75 * 100
    // is 180. The layout's colour has no part in it, and the buffer's fourth byte stays 9.
    EXPECT_EQ(
        over_white(test::make_apic(apic::multicolor_font, {1, 2}, {1, 63, 0, 0}, {{}, {55, 155, 255, 0}})),
        (Pixel{105, 180, 255, 9}));
}

TEST_F(Fonts, APictureIsNoFontAndAStripWithoutRowsHasNoGlyphs) {
    EXPECT_EQ(load(test::make_apic(apic::alpha_24, {1, 1}, {0, 0, 0, 0})), nullptr);
    TextLayout layout;
    layout.set_text({"\0", 1});
    // Without a row to mark the glyphs the font still loads, but no character has a width.
    EXPECT_EQ(load(test::make_apic(apic::unicolor_font, {5, 0}, {}))->get_text_width(layout), 0);
}

} // namespace
} // namespace pengui
