/*
 * Answers the load and save buttons of the preset bank. A press opens a dialog on the file
 * selector and hands it a function that reads or writes the bank at a given path and returns the
 * BankError as an int. That function captures the listener, which must therefore outlive the
 * dialog.
 */
#include "editor/services/presets/preset_bank_listeners.h"

#include "editor/services/dialogs.h"
#include "framework/host_gui_interface.h"
#include "framework/presets/bank_file.h"

namespace mppi {

void PresetLoadBankListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code == pengui::NotifyCode::button_pressed) {
        load_through_dialog(file_selector_, {.title = "Load preset bank",
                                             .failure = "Can't load bank file",
                                             .run = [this](const std::string& path) { return load(path); }});
    }
}

int PresetLoadBankListener::load(const std::string& path) {
    const BankError error = read_bank_file(path, bank_, nullptr, BankMatch::strict);
    // The host gets the bank only after a successful read. set_host() must have been called by
    // then, since host_ starts as null.
    if (error == BankError::none) {
        host_->send_bank(bank_);
    }
    return static_cast<int>(error);
}

void PresetSaveBankListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code == pengui::NotifyCode::button_pressed) {
        save_through_dialog(file_selector_, {.title = "Save preset bank",
                                             .failure = "Can't save bank file",
                                             .run = [this](const std::string& path) { return save(path); }});
    }
}

int PresetSaveBankListener::save(const std::string& path) const {
    return static_cast<int>(write_bank_file(path, bank_));
}

} // namespace mppi
