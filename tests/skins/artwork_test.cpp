/*
 * Checks the pictures and fonts of both skins against their layout constants, loading them through
 * the toolkit's factories from a fake system. use() makes one skin's resources available and must
 * come before any load; ink_of() calls it by itself. It then turns every picture with a given
 * prefix into a list of its visible pixels, placed relative to the picture's origin. The tests
 * compare these dots with boxes, cells, centres and neighbouring colours.
 */
#include "gui_toolkit/font_factory.h"
#include "gui_toolkit/pic_data_factory.h"
#include "skins/full/layout.h"
#include "skins/full/pictures.h"
#include "skins/small/layout.h"
#include "skins/small/pictures.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

namespace full = skins::full::layout;
namespace small = skins::small::layout;
using skins::Area;

struct Skin {
    const char* resource_set;
    mppi::PictureTable pictures;
};

constexpr Skin full_skin{"full", skins::full::pictures};
constexpr Skin small_skin{"small", skins::small::pictures};

/// A pixel that is not transparent, counted from the picture's origin.
struct Dot {
    int x;
    int y;
    pengui::Pixel pixel;
};

using Ink = std::vector<Dot>;

class Artwork : public testing::Test {
protected:
    ~Artwork() override { test::reset_system(); }

    void use(const Skin& skin) {
        // Skins are told apart by address, so the tables in the tests hold references to the two
        // constants above. A copy would count as another skin and cause a reset.
        if (skin_ != &skin) {
            test::reset_system();
            test::add_resource_set(skin.resource_set);
            skin_ = &skin;
        }
    }

    /// Of each picture whose name starts with `prefix`.
    std::vector<Ink> ink_of(const Skin& skin, std::string_view prefix) {
        use(skin);
        std::vector<Ink> inks;
        for (const mppi::PictureEntry& entry : skin.pictures) {
            // The inks keep the order of the table, which lets the knob test take a frame by its
            // index.
            if (std::string_view(entry.name).starts_with(prefix)) {
                inks.push_back(read_ink(entry));
            }
        }
        // A misspelt prefix would otherwise leave the callers' loops with nothing to check, and
        // they would pass.
        EXPECT_FALSE(inks.empty());
        return inks;
    }

private:
    static Ink read_ink(const mppi::PictureEntry& entry) {
        const auto data = pengui::PicDataFactory::get_instance().load(entry.name);
        if (!data) {
            ADD_FAILURE() << "Cannot load " << entry.name;
            return {};
        }
        const pengui::Point size = data->get_size();
        // Opaque to begin with, so a pixel that read_pixels() did not write shows up as ink
        // instead of passing for transparent.
        std::vector<pengui::Pixel> pixels(size.x * size.y, {0, 0, 0, 255});
        data->read_pixels(pixels);
        Ink ink;
        for (int i = 0; i < std::ssize(pixels); ++i) {
            if (pixels[i].a != 0) {
                // Pixels lie row by row. In a picture 20 wide with its origin at (8, 1), pixel 53
                // is in column 13 of row 2 and becomes the dot (5, 1).
                ink.push_back({i % size.x - entry.x, i / size.x - entry.y, pixels[i]});
            }
        }
        EXPECT_FALSE(ink.empty()) << entry.name << " is blank";
        return ink;
    }

    const Skin* skin_ = nullptr;
};

// What a control paints outside its box, or outside its cell, is not repainted with it.
TEST_F(Artwork, PicturesStayWhereTheirControlIsRepainted) {
    const struct {
        const Skin& skin;
        const char* prefix;
        skins::Placement control;
    } cases[] = {
        {full_skin, "kn_28", full::amount},          {full_skin, "fd_13", full::dry_wet},
        {full_skin, "fd_12", full::fade_time},       {full_skin, "ff_19", full::delay_routing},
        {full_skin, "ff_20", full::memory_mode},     {full_skin, "ff_21", full::tempo_sync},
        {full_skin, "sp_05", full::tempo_spin},      {full_skin, "pb_63", full::memory_button(7)},
        {full_skin, "pb_64", full::load_button},     {full_skin, "pb_66", full::setup_button},
        {full_skin, "sw_05", full::lfo_waveform},    {full_skin, "tb_02", full::name_box},
        {small_skin, "kn_26", small::amount},        {small_skin, "kn_08", small::fade_time},
        {small_skin, "ff_04", small::delay_routing}, {small_skin, "ff_18", small::lfo_led},
        {small_skin, "sp_02", small::tempo_spin},    {small_skin, "pb_18", small::memory_button(7)},
        {small_skin, "pb_53", small::setup_button},  {small_skin, "sw_04", small::lfo_waveform},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.prefix);
        const auto is_repainted = [&](const Dot& dot) {
            // Dots count from the picture's origin, which is drawn at the control's position, so
            // the sum is a place on the screen.
            const int x = row.control.screen_position().x + dot.x;
            const int y = row.control.screen_position().y + dot.y;
            const auto inside = [&](Area area) {
                // The right and bottom edges are outside: an area from 10 to 20 holds 10 to 19.
                return x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1;
            };
            return inside(row.control.screen_box()) && inside(row.control.cell);
        };
        for (const Ink& ink : ink_of(row.skin, row.prefix)) {
            EXPECT_TRUE(std::all_of(ink.begin(), ink.end(), is_repainted));
        }
    }
}

TEST_F(Artwork, KnobFramesShareOneCentreWhateverTheirOrigins) {
    const struct {
        const Skin& skin;
        const char* prefix;
        int nbr_frames;
    } cases[] = {{full_skin, "kn_28_", full::knob_nbr_frames},
                 {small_skin, "kn_26_", small::knob_nbr_frames}};
    for (const auto& row : cases) {
        const std::vector<Ink> frames = ink_of(row.skin, row.prefix);
        for (int frame = 0; frame < row.nbr_frames; ++frame) {
            double weight = 0;
            double x = 0;
            double y = 0;
            // at() throws if the skin has fewer pictures than the layout has frames.
            for (const Dot& dot : frames.at(frame)) {
                // Weighted by opacity, so the soft edge of a knob counts in part. Dots at x = -1
                // with alpha 255 and x = 1 with alpha 127 have their centre near -0.34, not at 0.
                weight += dot.pixel.a;
                x += dot.pixel.a * dot.x;
                y += dot.pixel.a * dot.y;
            }
            // The distance of the centre of gravity from the origin, in pixels. A frame drawn even
            // slightly off would make the knob wobble as it turns.
            EXPECT_LT(std::hypot(x, y) / weight, 0.05) << row.prefix << frame;
        }
    }
}

// The panel and the cards each have a palette of their own.
TEST_F(Artwork, ParameterCardsMeetTheDisplayWithoutASeam) {
    const Ink panel = ink_of(full_skin, "bkg_26").at(0);
    const skins::Spot position = full::name_box.screen_position();
    for (const Ink& card : ink_of(full_skin, "tb_02")) {
        // Ink is in row order, so for a card with opaque corners the first dot is the top left one
        // and the last the bottom right one.
        for (const Dot& corner : {card.front(), card.back()}) {
            // Finds the panel's pixel by row times width plus column: row 2, column 5 of a panel
            // 300 wide is 605. This holds only while the panel is opaque throughout, since a
            // transparent pixel is left out of the ink and would move all that follow.
            EXPECT_EQ(corner.pixel,
                      panel.at((position.y + corner.y) * full::screen.width() + position.x + corner.x).pixel);
        }
    }
}

TEST_F(Artwork, FontsHaveEveryCodeAndTheLongestTextsFit) {
    const struct {
        const Skin& skin;
        const char* font;
        skins::Placement text_box;
        std::vector<const char*> texts;
    } cases[] = {
        {full_skin, "font_02", full::value_box, {"Brown Noise", "Ramp Down", "-4888.8"}},
        {full_skin, "font_02", full::tempo_box, {"240.000"}},
        {full_skin, "font_02", full::fade_box, {"88"}},
        {small_skin, "font_03", small::name_box, {"Amount LFO Amt", "Amount LFO WF"}},
        {small_skin, "font_03", small::value_box, {"Brown Noise", "Ramp Down", "-4888.8"}},
        {small_skin, "font_03", small::unit_box, {"beat"}},
        {small_skin, "font_04", small::tempo_box, {"240.000"}},
        {small_skin, "font_04", small::fade_box, {"88"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.font);
        // The font is looked up in the current resource set, so the skin has to be in place first.
        use(row.skin);
        const auto font = pengui::FontFactory::get_instance().load(row.font);
        ASSERT_NE(font, nullptr);
        const auto width_of = [&](std::string_view text) {
            pengui::TextLayout layout;
            layout.set_text(text);
            return font->get_text_width(layout);
        };
        // The highest code that a byte can hold must have a glyph with a width.
        EXPECT_GT(width_of("\xFF"), 0);
        // Digits of equal width keep a number from shifting as its value changes.
        EXPECT_EQ(width_of("111"), width_of("408"));
        // Glyph height and text width are both measured against the box itself, wherever it lies
        // on the screen.
        EXPECT_LE(font->get_glyph_height(), row.text_box.box.height());
        for (const char* text : row.texts) {
            EXPECT_LE(width_of(text), row.text_box.box.width()) << text;
        }
    }
}

} // namespace
