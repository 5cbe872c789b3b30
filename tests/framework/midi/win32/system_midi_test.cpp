#include "framework/midi/system_midi.h"

#include "framework/midi/mci_midi_in.h"
#include "framework/midi/mci_midi_out.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>
#include <utility>
#include <vector>

// The program's pointers to the system's functions.
extern decltype(&midiInOpen) imported_in_open asm("__imp_midiInOpen");
extern decltype(&midiOutShortMsg) imported_short_msg asm("__imp_midiOutShortMsg");

// The machine may have no MIDI devices, so what needs one is shown with a function of the system replaced.
namespace {

using namespace mppi;

template <class Function>
class ReplacedImport {
public:
    ReplacedImport(Function& import, std::type_identity_t<Function> stand_in)
        : import_(import), original_(import) {
        VirtualProtect(&import_, sizeof import_, PAGE_READWRITE, &protection_);
        import_ = stand_in;
    }
    ~ReplacedImport() {
        import_ = original_;
        VirtualProtect(&import_, sizeof import_, protection_, &protection_);
    }

private:
    Function& import_;
    Function original_;
    DWORD protection_ = 0;
};

TEST(SystemMidi, EveryListedDeviceHasANameAndNoOtherHas) {
    const int inputs = system_midi::count_inputs();
    for (int device = 0; device <= inputs; ++device) {
        EXPECT_EQ(system_midi::get_input_name(device).has_value(), device < inputs);
    }
    const int outputs = system_midi::count_outputs();
    for (int device = 0; device <= outputs; ++device) {
        EXPECT_EQ(system_midi::get_output_name(device).has_value(), device < outputs);
    }
}

TEST(SystemMidi, APortWhoseDeviceIsMissingFailsCleanly) {
    MciMidiIn input(system_midi::count_inputs());
    EXPECT_EQ(input.open(), -1);
    EXPECT_EQ(input.close(), 0);

    MciMidiOut output(system_midi::count_outputs());
    EXPECT_EQ(output.open(), -1);
    EXPECT_FALSE(output.short_msg_1(0xFE));
    EXPECT_EQ(output.close(), 0);
}

TEST(SystemMidi, TheSystemsRefusalOfAHandleIsReported) {
    EXPECT_FALSE(system_midi::start_in(nullptr));
    EXPECT_FALSE(system_midi::stop_in(nullptr));
    EXPECT_FALSE(system_midi::close_in(nullptr));
    EXPECT_FALSE(system_midi::close_out(nullptr));
}

TEST(SystemMidi, TheCallbackPassesOnShortMessagesAndNothingElse) {
    struct Listener final : system_midi::Listener {
        void short_message_arrived(midi::Packet packet, std::uint32_t time) override {
            heard.emplace_back(packet, time);
        }
        std::vector<std::pair<midi::Packet, std::uint32_t>> heard;
    } listener;

    const ReplacedImport replaced(
        imported_in_open,
        [](HMIDIIN* handle, UINT device, DWORD_PTR callback, DWORD_PTR instance, DWORD flags) -> MMRESULT {
            EXPECT_EQ(device, 3U);
            EXPECT_EQ(flags, DWORD{CALLBACK_FUNCTION});
            *handle = reinterpret_cast<HMIDIIN>(1);
            using Callback = void(CALLBACK*)(HMIDIIN, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR);
            for (const UINT message : {MIM_OPEN, MIM_DATA, MIM_LONGDATA, MIM_ERROR, MIM_CLOSE}) {
                reinterpret_cast<Callback>(callback)(*handle, message, instance, 0x7F4093, 250);
            }
            return MMSYSERR_NOERROR;
        });

    EXPECT_NE(system_midi::open_in(3, listener), nullptr);
    EXPECT_EQ(listener.heard, (decltype(listener.heard){{{0x93, 0x40, 0x7F}, 250}}));
}

TEST(SystemMidi, AMessageGoesOutWithItsStatusInTheLowestByte) {
    const ReplacedImport replaced(imported_short_msg, [](HMIDIOUT, DWORD message) -> MMRESULT {
        EXPECT_EQ(message, 0x014007B2U);
        return MMSYSERR_NOERROR;
    });
    EXPECT_TRUE(system_midi::send_short_message(nullptr, {0xB2, 0x07, 0x40, 0x01}));
}

} // namespace
