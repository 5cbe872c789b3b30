/*
 * Loads arbitrary bytes as a settings file into a manager whose one client keeps the display order
 * of five parameters. It aborts when the mapping between places and parameters is no longer one to
 * one, or when a refused file has moved anything.
 */
#include "framework/params/param_reorder.h"
#include "tests/support/silent_dsp.h"
#include "tests/support/temp_folder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TempFolder folder;
    const std::string path = folder.file("settings.cfg.txt");
    test::write_file(path, {reinterpret_cast<const char*>(data), size});

    constexpr int nbr_params = 5;
    test::SilentDsp dsp;
    for (int param = 0; param < nbr_params; ++param) {
        dsp.add_owned_param(qrv::mem::make_shared<test::LinearParam>("Gain"));
    }
    mppi::ParamReorder reorder;
    reorder.init(dsp);
    mppi::SettingMgr settings;
    settings.init(dsp);
    settings.add_client(reorder);

    // A file that loads gives each parameter one place, and any other leaves it in its own.
    const bool is_loaded = settings.load_file(path) == 0;
    for (int display = 0; display < nbr_params; ++display) {
        const int param = reorder.conv_display_to_param(display);
        // The range is tested first so that the reverse lookup gets only valid numbers. If places
        // 0 and 1 both gave parameter 3, the reverse lookup could name just one of them and the
        // other place would fail.
        const bool has_one_place =
            param >= 0 && param < nbr_params && reorder.conv_param_to_display(param) == display;
        if (!has_one_place || (!is_loaded && param != display)) {
            std::abort();
        }
    }
    return 0;
}
