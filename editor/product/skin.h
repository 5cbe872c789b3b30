#pragma once

#include "editor/product/looks.h"
#include "editor/services/picture_table.h"

#include <array>
#include <optional>
#include <span>

namespace skins {

/// All that sets one editor apart from another. Each section serves the editor's part of the same name.
struct Skin {
    mppi::PictureTable pictures;
    mppi::FontTable fonts;

    Area screen;
    const char* background;
    /// They tile the screen, and are listed in reading order.
    std::span<const Area> cells;

    /// Of the knobs and LEDs for which only a placement is given.
    KnobLook knob;
    std::optional<FlipFlopLook> led = {};

    struct Info {
        Area cell;
        Styled<PushButtonLook> setup_button;
        Styled<TextLook> line;
    } info;

    struct Edit {
        Area cell;
        Styled<TextLook> name_box;
        Styled<TextLook> value_box;
        Styled<TextLook> unit_box;
        /// The first of the pictures behind the name box, one for each parameter after the tempo.
        const char* name_pictures = nullptr;
    } edit;

    struct Presets {
        Area cell;
        std::array<Styled<PushButtonLook>, nbr_memory_buttons> memory_buttons;
        Styled<FlipFlopLook> mode;
        Styled<PushButtonLook> load_button;
        Styled<PushButtonLook> save_button;
        Styled<PotLook> fade_time;
        Styled<TextLook> fade_box;
    } presets;

    struct Tempo {
        Area cell;
        Styled<SpinLook> spin;
        Styled<TextLook> box;
        Styled<FlipFlopLook> sync;
    } tempo;

    struct Effect {
        Area cell;
        Styled<PotLook> dry_wet;
        Placement amount;
    } effect;

    struct Lfo {
        Area cell;
        Placement period;
        Placement depth;
        Styled<SwitchLook> waveform;
        std::optional<Placement> led = {};
    } lfo;

    struct Env {
        Area cell;
        Placement amount;
        Placement attack;
        Placement release;
        std::optional<Placement> led = {};
    } env;

    struct Delay {
        Area cell;
        Styled<FlipFlopLook> routing;
        Placement time;
        Placement feedback;
        std::optional<Placement> led = {};
    } delay;

    /// What the maker's web site knows the library by.
    struct Web {
        int product_id;
        const char* skin_code;
    } web;
};

/// The memory buttons of a skin whose first has the look `first`, and whose pictures follow one another.
constexpr auto make_memory_buttons(Placement (*placement_of)(int), const PushButtonLook& first) {
    std::array<Styled<PushButtonLook>, nbr_memory_buttons> buttons{};
    for (int i = 0; i < nbr_memory_buttons; ++i) {
        buttons[i] = {placement_of(i), first};
        buttons[i].look.frames.skipped_runs = i;
    }
    return buttons;
}

/// Defined by whichever skin the library is linked with.
const Skin& get_linked_skin();

} // namespace skins
