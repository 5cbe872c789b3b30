/*
 * Checks the conversions between a controller's type and number, its packed integer key, its label
 * and the name used in text. A key is type * 65536 + number, with types 101 and 99 standing for
 * RPN and NRPN. The parsing tests then go from text back to a controller or a parameter index, and
 * cover the error codes.
 */
#include "framework/midi/midi_ctrl_key.h"

#include <gtest/gtest.h>

namespace {

using namespace mppi;

TEST(MidiCtrlKey, EachKindHasItsKeyLabelAndName) {
    const struct {
        CtrlId ctrl;
        int key;
        const char* label;
        const char* name;
    } cases[] = {
        {{0, 0}, 0, "CC 0", "cc_0"},
        {{127, 0}, 127 * 65536, "CC 127", "cc_127"},
        {{CtrlId::rpn, 2}, 101 * 65536 + 2, "RPN 2", "rpn_2"},
        {{CtrlId::nrpn, 16383}, 99 * 65536 + 16383, "NRPN 16383", "nrpn_16383"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CtrlKey key = make_ctrl_key(c.ctrl.type, c.ctrl.number);
        EXPECT_EQ(key, CtrlKey{c.key});
        EXPECT_EQ(build_ctrl_label(key), c.label);
        EXPECT_EQ(build_ctrl_key_name(split_ctrl_key(key)), c.name);
    }
    // A plain controller has no second number, so the 5 is dropped and cannot produce a second key
    // for CC 7.
    EXPECT_EQ(make_ctrl_key(7, 5), make_ctrl_key(7));
}

TEST(MidiCtrlKey, ControllerNamesAreReadLenientlyButWithinRange) {
    // Case, leading blanks, a plus sign and trailing text are tolerated, and leading zeros do not
    // mean octal. 4294967297 is 2^32 + 1, which would pass as 1 if it wrapped to 32 bits.
    const struct {
        const char* text;
        int result;
        CtrlId ctrl = {};
    } cases[] = {
        {"CC_10", 0, {10, 0}},
        {"cc_ +127 dB", 0, {127, 0}},
        {"cc_99", 0, {CtrlId::nrpn, 0}},
        {"cc_101", 0, {CtrlId::rpn, 0}},
        {"Rpn_16383", 0, {CtrlId::rpn, 16383}},
        {"nrpn_010", 0, {CtrlId::nrpn, 10}},
        {"", midi_name_bad_prefix},
        {"pc_10", midi_name_bad_prefix},
        {"cc_", midi_name_bad_number},
        {"cc_x", midi_name_bad_number},
        {"cc_-1", midi_name_bad_number},
        {"cc_128", midi_name_bad_number},
        {"rpn_16384", midi_name_bad_number},
        {"nrpn_16384", midi_name_bad_number},
        {"nrpn_4294967297", midi_name_bad_number},
        {"cc_99999999999999999999999", midi_name_bad_number},
    };
    for (const auto& c : cases) {
        CtrlId ctrl;
        EXPECT_EQ(parse_ctrl_name(c.text, ctrl), c.result) << c.text;
        // The controller is compared only after a successful parse.
        EXPECT_TRUE(c.result != 0 || ctrl == c.ctrl) << c.text;
    }
}

TEST(MidiCtrlKey, AParameterIndexMustFitAnInt) {
    int param = 0;
    EXPECT_EQ(parse_param_name("ID_2147483647", param), 0);
    EXPECT_EQ(param, 2147483647);
    EXPECT_EQ(parse_param_name("id_2147483648", param), midi_name_bad_number);
    EXPECT_EQ(parse_param_name("id", param), midi_name_bad_prefix);
}

} // namespace
