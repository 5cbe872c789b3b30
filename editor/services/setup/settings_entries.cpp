/*
 * Loads and saves setting files, and switches autoload and the mouse mode. Loading and saving
 * differ only in the operation and the texts they give to make_task(), which wraps them for the
 * file dialogs. A file that is loaded or saved with success becomes the latest one, whose path the
 * autoload item shows. The autoload and mouse entries toggle the stored state, not the item's
 * mark.
 */
#include "editor/services/setup/settings_entries.h"

#include "editor/services/dialogs.h"
#include "editor/services/setup/setup_mgr.h"
#include "framework/dsp_interface.h"
#include "framework/gui_interface.h"
#include "framework/settings/setting_mgr.h"
#include "gui_toolkit/mouse_compat_mgr.h"

namespace mppi {
namespace {

using pengui::MouseCompat;
using pengui::MouseCompatMgr;
using FileOperation = int (basic::SettingMgrInterface::*)(const std::string& path);

SettingMgr& use_settings(const SetupComponent& entry) {
    return *entry.get_setup_mgr().get_editor()->get_dsp()->get_setting_mgr();
}

FileTask make_task(SettingMgr& settings, FileOperation operation, std::string_view title,
                   std::string_view failure) {
    // Holds the settings by reference, so the task must not outlive them.
    const auto run = [&settings, operation](const std::string& path) {
        const int code = (settings.*operation)(path);
        // A file that fails is not recorded, so the latest path stays that of the last success.
        if (code == 0) {
            settings.get_autoload()->write_latest_file(path);
        }
        return code;
    };
    return {.title = title, .failure = failure, .report_dialog_error = true, .run = run};
}

/// Keeps the end of a long path, where the file's name is.
std::string fit_to_menu(const std::string& path) {
    constexpr std::size_t max_length = 64;
    const std::string ellipsis = "...";
    // From 64 characters on, the result is exactly 64 long: a path of 100 loses its first 39, and
    // "..." goes before the remaining 61. A path of exactly 64 has its first three replaced.
    return path.size() < max_length ? path
                                    : ellipsis + path.substr(path.size() - max_length + ellipsis.size());
}

bool is_mouse_enhanced() {
    // Reloads the mode on each call, so both the mark and the toggle start from the stored mode.
    return MouseCompatMgr::get_instance().reload_mouse_compat() == MouseCompat::enhanced;
}

} // namespace

int SetupMLLoadSettings::do_notify_selection() {
    load_through_dialog(file_selector_, make_task(use_settings(*this), &SettingMgr::load_file,
                                                  "Load Setting File", "Can't load configuration file"));
    return 0;
}

int SetupMLSaveSettings::do_notify_selection() {
    save_through_dialog(file_selector_, make_task(use_settings(*this), &SettingMgr::save_file,
                                                  "Save Setting File", "Can't save configuration file"));
    return 0;
}

void SetupMLAutoloadSettings::update_item() {
    const SettingAutoload& autoload = *use_settings(*this).get_autoload();
    use_item().set_checked(autoload.get_autoload());
    use_item().set_name("Autoload [" + fit_to_menu(autoload.read_latest_file().value_or("Undefined")) + "]");
}

int SetupMLAutoloadSettings::do_notify_selection() {
    const SettingAutoload& autoload = *use_settings(*this).get_autoload();
    // The item isn't touched; its mark follows at the next update_item(). The result of the change
    // is passed on to the menu.
    return autoload.set_autoload(!autoload.get_autoload());
}

void SetupMLCompatibleMouse::update_item() {
    use_item().set_checked(is_mouse_enhanced());
}

int SetupMLCompatibleMouse::do_notify_selection() {
    MouseCompatMgr::get_instance().set_mouse_compat(is_mouse_enhanced() ? MouseCompat::compatible
                                                                        : MouseCompat::enhanced);
    return 0;
}

} // namespace mppi
