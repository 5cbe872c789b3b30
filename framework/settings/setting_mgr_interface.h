#pragma once

#include "framework/settings/setting_client_interface.h"

#include <string>
#include <string_view>
#include <vector>

namespace basic {

/// Saves the settings of its clients as one text file, and loads them again. One thread at a time.
///
/// Operations return 0, one of the codes below or a client's own. The codes are shown to the user.
class SettingMgrInterface {
public:
    static constexpr int cannot_print = -1015;
    static constexpr int root_not_a_key_list = -1016;
    static constexpr int write_failed = -1017;
    static constexpr int cannot_create = -1018;
    static constexpr int read_failed = -1019;
    static constexpr int cannot_open = -1020;
    static constexpr int client_remains = -1021;
    static constexpr int client_not_found = -1022;
    static constexpr int client_added_again = -1023;
    /// Added to the parser's code.
    static constexpr int parser_offset = -1024;

    virtual ~SettingMgrInterface() = default;

    /// Not owned. A client that is added twice is asked twice.
    int add_client(SettingClientInterface& client);
    /// Removes its first occurrence.
    int remove_client(const SettingClientInterface& client);
    /// The index of its first occurrence, or -1.
    int find_client(const SettingClientInterface& client) const;
    int clear_clients();

    /// When it fails, a file that was at `path` is as it was.
    int save_file(const std::string& path);
    /// No client sees a file that does not parse to its end. A client that fails stops the load, and those
    /// before it keep what they read.
    int load_file(const std::string& path);

    /// Lines end in CR LF in the file and in "\n" in the text. A text that is read gets its last line ended.
    static int read_text_file(const std::string& path, std::string& text);
    static int write_text_file(std::string_view text, const std::string& path);

protected:
    // These run before and after the clients, and may set `status` to stop what follows.
    virtual void pre_load(ConfKeyMulti& /*root*/, const std::string& /*path*/, int& /*status*/) {}
    virtual void post_load(ConfKeyMulti& /*root*/, const std::string& /*path*/, int& /*status*/) {}
    virtual void pre_save(ConfKeyMulti& /*root*/, const std::string& /*path*/, int& /*status*/) {}
    virtual void post_save(ConfKeyMulti& /*root*/, const std::string& /*path*/, int& /*status*/) {}

private:
    int load_tree(ConfKeyMulti& root, const std::string& path);

    std::vector<SettingClientInterface*> clients_;
};

} // namespace basic
