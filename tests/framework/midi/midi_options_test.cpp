/*
 * Checks how the NRPN and autobind modes are loaded from and stored in the registry. The NRPN mode
 * lives under the plug-in's own key and the autobind mode under the maker's key above it, so only
 * the latter is shared. Loading writes back a value that is missing or invalid, and a setter takes
 * effect only if its value could be stored.
 */
#include "framework/midi/midi_options.h"

#include "foundation/persistent_key_list.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

namespace {

using namespace mppi;

class MidiOptionsTest : public testing::Test {
protected:
    // Reset before and after, so that neither stored values nor a denied registry reach another
    // test.
    MidiOptionsTest() { test::reset_system(); }
    ~MidiOptionsTest() override { test::reset_system(); }

    MidiOptions options;
};

TEST_F(MidiOptionsTest, MissingAndInvalidValuesAreReplacedByTheCurrentModes) {
    sys::write_option("Quarvel/Plug", "NRPN Compatibility", "00");
    options.load("Plug");

    EXPECT_TRUE(options.is_loaded());
    EXPECT_EQ(options.get_nrpn_mode(), NrpnMode::standard);
    EXPECT_EQ(options.get_autobind_mode(), AutobindMode::continuous);
    // 1 stands for the standard mode and 0 for compatibility, so "00" is not accepted as 0.
    EXPECT_EQ(sys::read_option("Quarvel/Plug", "NRPN Compatibility"), "1");
    EXPECT_EQ(sys::read_option("Quarvel", "Autobind Mode"), "1");
}

TEST_F(MidiOptionsTest, OnlyTheAutobindModeIsSharedWithTheMakersOtherPlugins) {
    options.load("Plug");
    options.set_nrpn_mode(NrpnMode::compatibility);
    options.set_autobind_mode(AutobindMode::one_shot);

    MidiOptions same;
    same.load("Plug");
    EXPECT_EQ(same.get_nrpn_mode(), NrpnMode::compatibility);

    MidiOptions other;
    other.load("Other");
    EXPECT_EQ(other.get_nrpn_mode(), NrpnMode::standard);
    EXPECT_EQ(other.get_autobind_mode(), AutobindMode::one_shot);
}

TEST_F(MidiOptionsTest, AModeThatCannotBeStoredDoesNotChange) {
    test::deny_registry(true);
    options.load("Plug");
    options.set_nrpn_mode(NrpnMode::compatibility);
    options.set_autobind_mode(AutobindMode::one_shot);

    EXPECT_EQ(options.get_nrpn_mode(), NrpnMode::standard);
    EXPECT_EQ(options.get_autobind_mode(), AutobindMode::continuous);
}

TEST_F(MidiOptionsTest, AProductMayChooseItsDefaultAndItsMakersKey) {
    MidiOptions::set_default_nrpn_mode(NrpnMode::compatibility);
    MidiOptions::set_maker_key_name("Maker");
    MidiOptions().load("Plug");
    // These settings are static and outlive the test, so they are put back by hand.
    MidiOptions::set_default_nrpn_mode(NrpnMode::standard);
    MidiOptions::set_maker_key_name("Quarvel");

    EXPECT_EQ(sys::read_option("Maker/Plug", "NRPN Compatibility"), "0");
}

} // namespace
