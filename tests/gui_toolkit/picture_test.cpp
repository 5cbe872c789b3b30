/*
 * Builds tiny pictures in the four pixel formats and compares what they draw with exact pixels. A
 * fixture packs pixels into a resource, loads it through the factory and keeps the data alive for
 * the pictures that point to it. The tests cover blending, placing, fractions, rotation, tiling
 * and whole-picture sums, then broken resources and outlines. Drawing takes a view in the
 * picture's coordinates and a buffer for it.
 */
#include "gui_toolkit/picture.h"

#include "gui_toolkit/outline_rect.h"
#include "gui_toolkit/pic_data_factory.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/apic_fixture.h"
#include "tests/support/array_buffer.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <random>

namespace pengui {
namespace {

using test::ArrayBuffer;

constexpr apic::Format all_formats[] = {apic::opaque_8, apic::opaque_24, apic::alpha_8, apic::alpha_24};
constexpr Pixel black{0, 0, 0, 0};

constexpr Pixel grey(std::uint8_t level, std::uint8_t a = 0) {
    return {level, level, level, a};
}

class Pictures : public testing::Test {
protected:
    void TearDown() override { test::reset_system(); }

    /// Each pixel's `a` is its alpha, and in 24 bits its fourth byte. A palette's fourth bytes are 7.
    Picture make(apic::Format format, Point size, const std::vector<Pixel>& pixels) {
        std::vector<std::uint8_t> bytes;
        std::vector<Pixel> palette;
        for (const Pixel pixel : pixels) {
            if (!format.has_palette()) {
                bytes.insert(bytes.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
                continue;
            }
            bytes.push_back(palette.size());
            palette.push_back({pixel.b, pixel.g, pixel.r, 7});
            if (format == apic::alpha_8) {
                bytes.push_back(pixel.a);
            }
        }
        // The name grows with the number of pictures made, so pictures of one test do not replace
        // each other's resource.
        const std::string name = "P" + std::to_string(data_.size());
        test::add_resource("APIC", name, test::make_apic(format, size, bytes, palette));
        data_.push_back(PicDataFactory::get_instance().load(name.c_str()));
        Picture picture;
        // The picture gets a bare pointer. The data stays with the fixture, which is why a copy,
        // or a temporary whose data alone is used, works.
        picture.set_data(data_.back().get());
        return picture;
    }

    Picture make_noise(apic::Format format, Point size) {
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        std::mt19937 random(1);
        std::vector<Pixel> pixels(size.x * size.y);
        std::ranges::generate(pixels, [&] { return Pixel::from_word(random()); });
        return make(format, size, pixels);
    }

private:
    // Owns the data of the pictures made so far; it must outlast their use in the test.
    std::vector<std::unique_ptr<PicDataInterface>> data_;
};

TEST_F(Pictures, BlendingRulesGiveExactPixels) {
    using Draw = void (Picture::*)(const Rect&, RenderingBufferInterface&) const;
    struct Case {
        Draw draw;
        apic::Format format;
        std::uint8_t alpha;
        Pixel expected;
    };
    constexpr Pixel target{255, 100, 200, 9};
    // An opaque pixel is copied with its fourth byte, 7 from the palette or its own in 24 bits; a
    // blended one leaves the target's 9. Multiplying divides by 256, so 100 * 200 gives 78 and 255
    // * 255 gives 254. Adding stops at 255. With alpha 128, both go halfway from the target to the
    // full result: 100 towards 255 is 177, not the 200 that half the source would add. The two
    // alpha formats round differently, hence 150 and 149.
    const Case cases[] = {
        {&Picture::draw, apic::opaque_8, 0, {255, 200, 51, 7}},
        {&Picture::draw, apic::opaque_24, 0, {255, 200, 51, 0}},
        {&Picture::draw, apic::alpha_8, 0, target},
        {&Picture::draw, apic::alpha_24, 0, target},
        {&Picture::draw, apic::alpha_8, 255, {255, 200, 51, 7}},
        {&Picture::draw, apic::alpha_24, 255, {255, 200, 51, 255}},
        {&Picture::draw, apic::alpha_8, 128, {255, 150, 125, 9}},
        {&Picture::draw, apic::alpha_24, 128, {254, 149, 124, 9}},
        {&Picture::draw_mul, apic::opaque_8, 0, {254, 78, 39, 9}},
        {&Picture::draw_mul, apic::opaque_24, 0, {254, 78, 39, 9}},
        {&Picture::draw_mul, apic::alpha_8, 255, {254, 78, 39, 9}},
        {&Picture::draw_mul, apic::alpha_24, 128, {254, 89, 119, 9}},
        {&Picture::draw_add, apic::opaque_8, 0, {255, 255, 251, 9}},
        {&Picture::draw_add, apic::alpha_24, 255, {255, 255, 251, 9}},
        {&Picture::draw_add, apic::alpha_8, 128, {255, 177, 225, 9}},
        {&Picture::draw_add, apic::alpha_8, 0, target},
    };
    for (const Case& c : cases) {
        ArrayBuffer buffer({1, 1}, target);
        (make(c.format, {1, 1}, {{255, 200, 51, c.alpha}}).*c.draw)({0, 0, 1, 1}, buffer);
        EXPECT_EQ(buffer.at(0, 0), c.expected) << "case " << &c - cases;
    }
}

TEST_F(Pictures, OriginPlacesAndFrameCutsBothDrawingAndHitTest) {
    Picture picture = make(apic::opaque_24, {3, 2}, {grey(1), grey(2), grey(3), grey(4), grey(5), grey(6)});
    picture.set_origin({1, 1});
    picture.set_frame({1, -5, 9, 9});
    // The frame is cut to the picture's 3 by 2 pixels when it is set.
    EXPECT_EQ(picture.get_frame(), (Rect{1, 0, 3, 2}));

    ArrayBuffer buffer({4, 2});
    // With the origin at (1, 1) the picture's first pixel lies at (-1, -1), the view's corner.
    // Column 0 is outside the frame and stays black, so pixels 2 and 3 land in buffer columns 1
    // and 2.
    picture.draw({-1, -1, 3, 1}, buffer);
    EXPECT_EQ(buffer.pixels, (std::vector{black, grey(2), grey(3), black, black, grey(5), grey(6), black}));
    EXPECT_TRUE(picture.is_inside({0, -1}));
    // This point is in the picture's column 0, which the frame leaves out. x = 2 would be column
    // 3, past the right edge.
    EXPECT_FALSE(picture.is_inside({-1, 0}));
    EXPECT_FALSE(picture.is_inside({2, 0}));

    picture.set_frame({5, 5, 9, 9});
    // A frame wholly beside the picture becomes the empty rectangle, and then no point is inside.
    EXPECT_EQ(picture.get_frame(), Rect{});
    EXPECT_FALSE(picture.is_inside({-1, -1}));
}

TEST_F(Pictures, FractionsSpreadAnAlphaPixelAndAreDroppedByTheRest) {
    struct Case {
        apic::Format format;
        double x, y;
        float opacity;
        std::vector<Pixel> expected;
    };
    const Case cases[] = {
        // Weights of 96, 32, 96 and 32 in 256.
        {apic::alpha_8, -0.25, -0.5, 1, {grey(74), grey(24), grey(74), grey(24)}},
        {apic::alpha_24, -1, 0, 0.5, {black, grey(99), black, black}},
        {apic::opaque_24, -0.25, -0.5, 0.5, {black, black, black, grey(200, 255)}},
    };
    for (const Case& c : cases) {
        ArrayBuffer buffer({2, 2});
        make(c.format, {1, 1}, {grey(200, 255)}).draw_at_opacity(c.x, c.y, {2, 2}, buffer, c.opacity);
        EXPECT_EQ(buffer.pixels, c.expected) << "case " << &c - cases;
    }
}

TEST_F(Pictures, RoundingErrorsSnapToTheWholePixel) {
    const Picture picture = make(apic::alpha_24, {1, 1}, {grey(200, 255)});
    const auto drawn = [](const std::function<void(ArrayBuffer&)>& draw, int x) {
        ArrayBuffer buffer({5, 1});
        draw(buffer);
        return buffer.at(x, 0);
    };
    // Without the snap, an error this small would send the pixel through the blend, where it loses
    // one level and its fourth byte.
    EXPECT_EQ(drawn([&](auto& b) { picture.draw_at(-3.0000000001, 0, {5, 1}, b); }, 3), grey(200, 255));
    EXPECT_EQ(drawn([&](auto& b) { picture.draw_add_at(-3.0000000001, 0, {5, 1}, b); }, 3), grey(200));
    EXPECT_EQ(drawn([&](auto& b) { picture.draw_rotated(-3, 0, {5, 1}, 1e-10F, b); }, 3), grey(200, 255));
    // An offset of 1e-7 is no longer taken for an error, and the blended result is 199. The
    // tolerance thus lies between this and the offsets above.
    EXPECT_EQ(drawn([&](auto& b) { picture.draw_at(1e-7, 0, {5, 1}, b); }, 0), grey(199));
}

TEST_F(Pictures, RotationIsAnticlockwiseAboutTheOrigin) {
    constexpr Pixel clear = grey(0, 0);
    Picture arm = make(apic::alpha_8, {4, 1}, {clear, clear, clear, grey(200, 255)});
    // The one visible pixel is in column 3, two to the right of the origin.
    arm.set_origin({1, 0});
    ArrayBuffer buffer({7, 7});
    // The view starts at (-3, -3), so the origin falls on (3, 3) of the buffer. A quarter turn
    // anticlockwise takes the pixel from two to the right to two above: row 1, column 3.
    arm.draw_rotated_opacity(-3, -3, {7, 7}, std::numbers::pi_v<float> / 2, buffer, 0.5);
    for (int i = 0; i < 49; ++i) {
        // At half opacity 200 comes out near 99; the tolerance of one allows for the rounding of
        // sine and cosine.
        EXPECT_NEAR(buffer.pixels[i].g, i == 1 * 7 + 3 ? 99 : 0, 1) << i;
    }
}

TEST_F(Pictures, TilesOfAnySizeAtAnyEdgeAddUpToOnePieceWithoutAllocating) {
    using Draw = std::function<void(const Picture&, const Rect&, ArrayBuffer&)>;
    // The positions are derived from the view's corner, so the fraction is the same for each tile
    // and only whole pixels change between them.
    const Draw operations[] = {
        [](auto& p, auto& a, auto& b) { p.draw(a, b); },
        [](auto& p, auto& a, auto& b) { p.draw_mul(a, b); },
        [](auto& p, auto& a, auto& b) { p.draw_add(a, b); },
        [](auto& p, auto& a, auto& b) { p.draw_opacity(a, b, 0.7F); },
        [](auto& p, auto& a, auto& b) { p.draw_at(a.x0 - 0.3, a.y0 + 1.6, a.size(), b); },
        [](auto& p, auto& a, auto& b) { p.draw_mul_at(a.x0 - 0.3, a.y0 + 1.6, a.size(), b); },
        [](auto& p, auto& a, auto& b) { p.draw_add_at(a.x0 - 0.3, a.y0 + 1.6, a.size(), b); },
        [](auto& p, auto& a, auto& b) { p.draw_rotated(a.x0 - 0.3, a.y0, a.size(), 0.8F, b); },
        [](auto& p, auto& a, auto& b) { p.draw_rotated_opacity(a.x0, a.y0, a.size(), -2.5F, b, 0.6F); },
    };
    constexpr Rect scene{-15, -15, 15, 15};
    // Neither black nor white, so that adding, multiplying and mixing all leave a visible trace.
    constexpr Pixel backdrop{40, 130, 220, 9};
    for (const apic::Format format : all_formats) {
        Picture picture = make_noise(format, {11, 9});
        picture.set_origin({4, 3});
        // Origin and frame are both set off the corner, so a tile that mixed them up would differ
        // from the whole.
        picture.set_frame({1, 0, 11, 9});
        for (const Draw& draw : operations) {
            SCOPED_TRACE(testing::Message()
                         << format.mode << "/" << format.bits << " #" << &draw - operations);
            ArrayBuffer whole(scene.size(), backdrop);
            // Made after the buffer, whose memory would otherwise be counted.
            const test::AllocationCounter allocations;
            draw(picture, scene, whole);
            EXPECT_EQ(allocations.count(), 0U);

            // These sides divide 30 exactly, so the tiles cover the scene without a gap: 900 of
            // one pixel, 36 of five and 25 of six.
            for (const int side : {1, 5, 6}) {
                for (int i = 0; i < 900 / side / side; ++i) {
                    const Point corner = Point{i % (30 / side), i / (30 / side)} * side;
                    ArrayBuffer tile({side, side}, backdrop);
                    draw(picture, Rect::at(scene.top_left() + corner, {side, side}), tile);
                    for (int y = 0; y < side; ++y) {
                        // Compares row by row, since a row of the tile is only a part of a row of
                        // the whole. A failure ends the test rather than repeating itself for the
                        // remaining tiles.
                        ASSERT_TRUE(std::ranges::equal(tile.get_run({0, y}, side),
                                                       whole.get_run(corner + Point{0, y}, side)));
                    }
                }
            }
            // The sanitizer judges these: a view larger than the buffer, and no data at all.
            ArrayBuffer small({3, 3});
            draw(picture, {-2, -2, 50, 50}, small);
            draw(Picture(), scene, small);
        }
    }
}

TEST_F(Pictures, WholePictureOperationsTouchAlphaOnlyWhereThereIsOne) {
    for (const apic::Format format : all_formats) {
        const bool has_alpha = format.mode == 1;
        // The picture made here is a temporary, but its data belongs to the fixture, so the
        // reference stays good.
        const PicDataInterface& from = *make(format, {1, 1}, {{10, 200, 30, 100}}).get_data();
        const PicDataInterface& to = *make(format, {1, 1}, {{110, 0, 30, 200}}).get_data();

        // The 9 marks a fourth byte that nobody wrote: formats without alpha must leave it there.
        Pixel output[] = {grey(0, 9)};
        from.read_pixels(output);
        EXPECT_EQ(output[0], (Pixel{10, 200, 30, static_cast<std::uint8_t>(has_alpha ? 100 : 9)}));
        // Halfway between the two pictures: 10 and 110 give 59, one below the true middle, and 200
        // and 0 give 100.
        from.mix(output, to, 0.5);
        EXPECT_EQ(output[0], (Pixel{59, 100, 30, static_cast<std::uint8_t>(has_alpha ? 149 : 9)}));

        // Starts at one instead of zero to show that the picture is added to what is there, not
        // stored over it.
        PicDataInterface::Sums sums[] = {{1, 1, 1, 1}};
        from.accumulate(sums);
        EXPECT_EQ((std::array{sums[0].a, sums[0].r, sums[0].g, sums[0].b}),
                  (std::array{has_alpha ? 101 : 1, 31, 201, 11}));
        // The two pictures must have the same size; one without columns is refused before anything
        // is mixed.
        EXPECT_THROW(from.mix(output, *make_noise(format, {0, 1}).get_data(), 0.5), std::runtime_error);
    }
}

TEST_F(Pictures, MalformedResourceIsNotLoaded) {
    struct Case {
        const char* what;
        int offset;
        std::int32_t value;
    };
    // Each case spoils one 32-bit field of a sound header at its byte offset. The last field ends
    // at 36, so a header size of 35 is too short. A height of 2^30 times a width of 8 is 2^33,
    // which 32 bits cannot hold. 257 is one more than a byte can index, and 5000 lies behind the
    // end of the resource.
    const Case cases[] = {
        {"magic", 0, 0},
        {"header size", 4, 35},
        {"mode", 8, 2},
        {"bits", 12, 16},
        {"width", 16, -1},
        {"height", 20, -1},
        {"too high", 20, 1 << 30},
        {"palette", 24, 257},
        {"palette", 24, -1},
        {"pixel offset", 28, -4},
        {"palette offset", 32, 5000},
    };
    const auto sound =
        test::make_apic(apic::opaque_8, {8, 1}, std::vector<std::uint8_t>(8), std::vector<Pixel>(256));
    const auto loads = [](const std::vector<std::uint8_t>& bytes) {
        test::add_resource("APIC", "P", bytes);
        return PicDataFactory::get_instance().load("P") != nullptr;
    };
    // Proves that the untouched resource loads, so the failures below come from the one altered
    // field.
    EXPECT_TRUE(loads(sound));
    for (const Case& c : cases) {
        auto bytes = sound;
        std::memcpy(&bytes[c.offset], &c.value, sizeof c.value);
        EXPECT_FALSE(loads(bytes)) << c.what;
    }
    // Cut off inside the header, with the later fields missing.
    EXPECT_FALSE(loads({sound.begin(), sound.begin() + 20}));
    EXPECT_EQ(PicDataFactory::get_instance().load("missing"), nullptr);
}

TEST(OutlineRect, DrawsOnlyTheSidesThatLieInTheBuffer) {
    // The right and bottom edges are left out of a rectangle, so {0, 0, 4, 3} draws its last
    // column at 3 and its last row at 2. In the second case the left and bottom sides are outside,
    // and only the top row and column 2 show. A rectangle around the buffer, an empty one and one
    // beside it draw nothing.
    const std::pair<Rect, std::string> cases[] = {
        {{0, 0, 4, 3}, "#####..#####"}, {{-2, 1, 3, 9}, "....###...#."}, {{-1, -1, 5, 4}, "............"},
        {{1, 1, 1, 3}, "............"}, {{9, 0, 12, 3}, "............"},
    };
    OutlineRect outline;
    outline.set_colour(0x04030201);
    for (const auto& [rect, expected] : cases) {
        ArrayBuffer buffer({4, 3});
        outline.draw(buffer, rect);
        std::string drawn;
        for (const Pixel pixel : buffer.pixels) {
            // The colour's lowest byte is the pixel's first, so 0x04030201 reads 1, 2, 3, 4.
            drawn += pixel == Pixel{1, 2, 3, 4} ? '#' : '.';
        }
        EXPECT_EQ(drawn, expected);
    }
}

} // namespace
} // namespace pengui
