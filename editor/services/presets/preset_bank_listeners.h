#pragma once

#include "editor/services/presets/generic_preset_listener.h"

#include <string>

namespace sys {
class FileSelector;
}

namespace mppi {

class BankManager;
class HostGuiInterface;

/// Listens to the button that fills the memories from a bank file. The sound does not change.
class PresetLoadBankListener : public GenericPresetListener {
public:
    PresetLoadBankListener(sys::FileSelector& file_selector, BankManager& bank)
        : file_selector_(file_selector), bank_(bank) {}

    void set_host(HostGuiInterface* host) { host_ = host; }

    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;

private:
    int load(const std::string& path);

    sys::FileSelector& file_selector_;
    BankManager& bank_;
    HostGuiInterface* host_ = nullptr;
};

/// Listens to the button that writes the memories to a bank file.
class PresetSaveBankListener : public GenericPresetListener {
public:
    PresetSaveBankListener(sys::FileSelector& file_selector, const BankManager& bank)
        : file_selector_(file_selector), bank_(bank) {}

    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;

private:
    int save(const std::string& path) const;

    sys::FileSelector& file_selector_;
    const BankManager& bank_;
};

} // namespace mppi
