/*
 * Shows the About box and opens the maker's web pages. The box's text is put together on each
 * click from what the DSP, the plug-in's information and the host report. A web entry has the
 * setup manager's web jump build the address for its page, and returns the result of opening it.
 */
#include "editor/services/setup/info_entries.h"

#include "editor/services/setup/setup_mgr.h"
#include "editor/services/web_addresses.h"
#include "foundation/svn_rev.h"
#include "foundation/system.h"
#include "foundation/txt/string_utils.h"
#include "framework/dsp_interface.h"
#include "framework/gui_interface.h"
#include "framework/info_keys.h"
#include "framework/plugin_info.h"
#include "gui_toolkit/simple_message_box.h"

#include <array>
#include <cstdio>

namespace mppi {
namespace {

std::string build_version_text(const DspInterface& dsp) {
    std::array<char, 64> text{};
    // Version 1.5 at revision 1234 reads "1.50.1234". A text too long for the array is cut, not
    // written past its end.
    std::snprintf(text.data(), text.size(), "Version  %.2f.%d", dsp.get_num_info(info_key::plugin_version),
                  qrv::svnrev::SvnRev::use_instance()->get_rev());
    return text.data();
}

std::string build_maker_text() {
    // The year is that in which this source was compiled, so it stays the same until the source is
    // compiled again.
    return "(c) " + std::to_string(qrv::txt::parse_build_date(__DATE__).year) + ' ' +
           PluginInfo::get_instance().get_maker_name() + '\n' + std::string(get_maker_site());
}

} // namespace

int SetupMLAbout::do_notify_selection() {
    const GuiInterface& editor = *get_setup_mgr().get_editor();
    const DspInterface& dsp = *editor.get_dsp();
    const std::string text = dsp.get_str_info(info_key::plugin_name) + '\n' + build_version_text(dsp) +
                             "\n\n" + build_maker_text() + "\n\n" +
                             editor.get_host()->get_str_info(info_key::interface_info);
    sys::SimpleMessageBox::show("About...", text);
    return 0;
}

int SetupMLWebSite::do_notify_selection() {
    return sys::open_url(get_setup_mgr().get_web_jump()->build_query(page_));
}

} // namespace mppi
