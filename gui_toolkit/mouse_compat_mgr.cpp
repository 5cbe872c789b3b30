/*
 * Keeps one mode in memory for the whole process and mirrors it in a registry option; load()
 * serves both the first read and a reload, and writes enhanced back when the stored text gives no
 * mode.
 */
#include "gui_toolkit/mouse_compat_mgr.h"

#include "foundation/persistent_key_list.h"

#include <cstdlib>
#include <string>

namespace pengui {

namespace {

constexpr const char* registry_folder = "Quarvel";
constexpr const char* option_name = "MouseCompatibility";

/// The mode whose number the text starts with.
std::optional<MouseCompat> parse_mode(const std::string& text) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // When there are no digits, strtol leaves end at the start. Text after the number is ignored,
    // so "1x" still gives compatible.
    if (end == text.c_str() || number < 0 || number > 1) {
        return std::nullopt;
    }
    return static_cast<MouseCompat>(number);
}

} // namespace

MouseCompatMgr& MouseCompatMgr::get_instance() {
    static MouseCompatMgr instance;
    return instance;
}

MouseCompat MouseCompatMgr::get_mouse_compat() {
    return mode_ ? *mode_ : load();
}

MouseCompat MouseCompatMgr::reload_mouse_compat() {
    return load();
}

void MouseCompatMgr::set_mouse_compat(MouseCompat mode) {
    mode_ = mode;
    sys::write_option(registry_folder, option_name, std::to_string(static_cast<int>(mode)));
}

MouseCompat MouseCompatMgr::load() {
    mode_ = parse_mode(sys::read_option(registry_folder, option_name).value_or(""));
    if (!mode_) {
        set_mouse_compat(MouseCompat::enhanced);
    }
    return *mode_;
}

} // namespace pengui
