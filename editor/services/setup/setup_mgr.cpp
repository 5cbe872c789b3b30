/*
 * Assembles a pop-up menu from entries that the manager holds as members, and brings them up to
 * date whenever the menu is about to open. attach() comes first: it stores the editor and host
 * that the other methods read, fills root_ and puts ctrl_listener_ on the button. From then on a
 * press runs through the listener into refresh(), which updates the entries, disables those that
 * don't apply and passes root_ to the button's control.
 */
#include "editor/services/setup/setup_mgr.h"

#include "editor/services/dialogs.h"
#include "framework/dsp_interface.h"
#include "framework/gui_interface.h"
#include "framework/info_keys.h"

#include <algorithm>

namespace mppi {
namespace {

void disable(std::initializer_list<SetupEntry*> entries) {
    for (SetupEntry* entry : entries) {
        entry->use_item().set_disabled(true);
    }
}

} // namespace

// The listener is a member of the manager, which may be gone when refresh() returns, so nothing
// may follow that call.
void SetupCtrlListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code == pengui::NotifyCode::button_pressed) {
        get_setup_mgr().refresh();
    }
}

SetupMgr::SetupMgr(bool has_web_entries, bool has_nrpn_entry)
    : has_web_entries_(has_web_entries), has_nrpn_entry_(has_nrpn_entry) {
    add_file_type(settings_files_, "Quarvel plug-in setting file", "cfg.txt");
    show_au_section(false);
    show_rtas_section(false);
}

int SetupMgr::attach(GuiInterface& editor, std::span<MetaControl> meta_controls,
                     pengui::ControlInterface& setup_button, const WebSiteJumpInterface* web_jump) {
    // Stored before anything is built, because build_midi_section() asks has_midi(), which reads
    // host_.
    editor_ = &editor;
    host_ = editor.get_host();
    metacontrols_ = meta_controls;
    web_jump_ = web_jump;
    setup_button.set_listener(&ctrl_listener_);

    root_.push_back(about_.use_item());
    if (has_web_entries_) {
        build_web_section();
    }
    append_section(settings_title_, {&load_settings_, &save_settings_, &autoload_, &mouse_});
    build_midi_section();
    // Both sections go in even while hidden, so that show_au_section() and show_rtas_section()
    // need only switch visibility later.
    append_section(au_title_, {&au_});
    append_section(rtas_title_, {&rtas_});
    return autobind_.attach(meta_controls, *host_);
}

int SetupMgr::refresh() {
    // Without a MIDI manager these entries were disabled and the device lists left unfilled by
    // build_midi_section(), so there is nothing to update.
    if (has_midi()) {
        update_autobind_texts();
        nrpn_.update_item();
    }
    autoload_.update_item();
    mouse_.update_item();
    if (au_title_.is_visible()) {
        au_.update_item();
    }
    if (rtas_title_.is_visible()) {
        rtas_.update_item();
    }
    // Comes after the updates, so that its disabling has the last word on the entries they
    // touched.
    disable_if_parameters_hidden();
    // The result is returned directly, since no member may be read once the modal menu has closed.
    return ctrl_listener_.get_control()->process(pengui::MenuRequest(root_));
}

void SetupMgr::add_entry(pengui::MenuNodeInterface& node) {
    // Nodes are told apart by address, so adding the same one twice leaves a single line in the
    // menu.
    if (std::ranges::find(extra_entries_, &node) == extra_entries_.end()) {
        extra_entries_.push_back(&node);
        root_.push_back(node);
    }
}

void SetupMgr::remove_entry(const pengui::MenuNodeInterface& node) {
    std::erase(extra_entries_, &node);
    root_.remove(node);
}

// Title and entry change together, because refresh() takes the title's visibility for that of the
// whole section.
void SetupMgr::show_au_section(bool visible) {
    au_title_.set_visible(visible);
    au_.use_item().set_visible(visible);
}

void SetupMgr::show_rtas_section(bool visible) {
    rtas_title_.set_visible(visible);
    rtas_.use_item().set_visible(visible);
}

void SetupMgr::build_web_section() {
    root_.push_back(web_title_);
    for (SetupMLWebSite& page : web_pages_) {
        root_.push_back(page.use_item());
    }
}

void SetupMgr::build_midi_section() {
    append_section(midi_title_, {&auto_bind_, &un_bind_});
    root_.push_back(inputs_.use_list());
    root_.push_back(outputs_.use_list());
    if (has_nrpn_entry_) {
        root_.push_back(nrpn_.use_item());
    }
    if (has_midi()) {
        inputs_.fill();
        outputs_.fill();
    } else {
        // nrpn_ may not be in the menu at all; disabling its item is then without effect on what
        // is shown.
        disable({&auto_bind_, &un_bind_, &nrpn_});
    }
}

void SetupMgr::append_section(pengui::MenuDelimiter& title, std::initializer_list<SetupEntry*> entries) {
    root_.push_back(title);
    for (SetupEntry* entry : entries) {
        root_.push_back(entry->use_item());
    }
}

void SetupMgr::update_autobind_texts() {
    auto_bind_.update_item();
    un_bind_.update_item();
    inputs_.update_items();
    outputs_.update_items();
}

void SetupMgr::disable_if_parameters_hidden() {
    // The mouse entry and the device lists are not among those disabled.
    if (editor_->get_dsp()->get_num_info(info_key::hide_parameters) == 1) {
        disable({&load_settings_, &save_settings_, &autoload_, &auto_bind_, &un_bind_});
    }
}

bool SetupMgr::has_midi() const {
    return host_->get_midi_mgr() != nullptr;
}

} // namespace mppi
