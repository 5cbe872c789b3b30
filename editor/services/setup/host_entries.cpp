/*
 * Runs two menu entries, each backed by a flag that is kept as a word under the maker's and the
 * plug-in's names. WordFlag turns the words into a bool and back, and a read may also write, to
 * repair the entry. The AU item shows the opposite of its flag; the RTAS item shows the flag
 * itself and passes it on to the controls.
 */
#include "editor/services/setup/host_entries.h"

#include "editor/services/setup/setup_mgr.h"
#include "foundation/persistent_key_list.h"
#include "foundation/txt/string_utils.h"
#include "framework/plugin_info.h"

namespace mppi {
namespace {

/// A flag that the plug-in's key in the registry holds as one of two words.
struct WordFlag {
    const char* name;
    const char* true_word;
    const char* false_word;

    static std::string get_key() {
        const PluginInfo& info = PluginInfo::get_instance();
        return info.get_maker_name() + '/' + info.get_plugin_name();
    }

    void write(bool value) const { sys::write_option(get_key(), name, value ? true_word : false_word); }

    // Case is ignored, and only the false word gives false. A word that is neither is overwritten
    // with the true one: "maybe" in the RTAS flag becomes "Yes".
    bool read() const {
        const std::string word = sys::read_option(get_key(), name).value_or("");
        if (qrv::txt::equal_nocase(word, false_word)) {
            return false;
        }
        if (!qrv::txt::equal_nocase(word, true_word)) {
            write(true);
        }
        return true;
    }
};

constexpr WordFlag au_flag{"AU Auto Compatibility", "New", "Old"};
constexpr WordFlag rtas_flag{"RTAS show automation", "Yes", "No"};

} // namespace

bool SetupMLAuAutoComp::read_flag() {
    return au_flag.read();
}

void SetupMLAuAutoComp::write_flag(bool is_new) {
    au_flag.write(is_new);
}

void SetupMLAuAutoComp::update_item() {
    use_item().set_checked(!read_flag());
}

int SetupMLAuAutoComp::do_notify_selection() {
    // The mark means old and the flag means new, so the mark before the click is the flag after
    // it: a checked item writes "New" and loses its mark.
    const bool was_old = use_item().is_checked();
    write_flag(was_old);
    use_item().set_checked(!was_old);
    return 0;
}

bool SetupMLRtasShowAuto::read_flag() {
    return rtas_flag.read();
}

void SetupMLRtasShowAuto::write_flag(bool show) const {
    rtas_flag.write(show);
    for (const MetaControl& meta_control : get_setup_mgr().get_metacontrols()) {
        meta_control.get_control()->set_picture_list_visible(show);
        meta_control.get_control()->refresh();
    }
}

void SetupMLRtasShowAuto::update_item() {
    // Goes through apply(), so an update also writes the flag back and sets the marks on the
    // controls.
    apply(read_flag());
}

int SetupMLRtasShowAuto::do_notify_selection() {
    apply(!use_item().is_checked());
    return 0;
}

void SetupMLRtasShowAuto::apply(bool show) {
    write_flag(show);
    use_item().set_checked(show);
}

} // namespace mppi
