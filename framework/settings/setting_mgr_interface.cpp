/*
 * Moves settings between a text file and the clients by way of a key tree in memory. Saving lets
 * the clients fill the tree in the order they were added, prints it and replaces the file only if
 * the status is still 0; loading parses the whole text before the first client sees a key. One
 * status runs through the hooks and the clients, and the first failure stops the clients after it.
 */
#include "framework/settings/setting_mgr_interface.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_factory.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "foundation/file_io.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace basic {
namespace {

// Turns an exception from printing into a code, so that save_file() can answer with it before any
// file is opened.
int print_tree(const ConfKeyMulti& root, std::string& text) {
    try {
        return root.write_to_string(text);
    } catch (const std::exception&) {
        return SettingMgrInterface::cannot_print;
    }
}

ConfKeyFactory::Result parse_tree(std::string_view text) {
    try {
        return ConfKeyFactory::use_instance().create_from_string(text);
    } catch (const std::runtime_error&) {
        // A name with a path separator in it is no key.
        return {nullptr, conf_key_error::bad_key_list};
    }
}

/// The text of a key list without keys reads back as a data key with an empty list.
bool stands_for_empty_key_list(const ConfKeyInterface& key) {
    const auto* data = dynamic_cast<const ConfKeyData*>(&key);
    const auto* list =
        data != nullptr ? dynamic_cast<const ConfKeyContentMulti*>(data->get_content()) : nullptr;
    return list != nullptr && list->get_nbr_items() == 0;
}

} // namespace

int SettingMgrInterface::add_client(SettingClientInterface& client) {
    const bool is_known = find_client(client) >= 0;
    // Added even when known: client_added_again reports a second entry, not a refusal.
    clients_.push_back(&client);
    return is_known ? client_added_again : 0;
}

int SettingMgrInterface::remove_client(const SettingClientInterface& client) {
    const int index = find_client(client);
    if (index < 0) {
        return client_not_found;
    }
    clients_.erase(clients_.begin() + index);
    // client_remains means that one entry went and another is left, so the client is still called
    // until that is removed too.
    return find_client(client) >= 0 ? client_remains : 0;
}

int SettingMgrInterface::find_client(const SettingClientInterface& client) const {
    const auto found = std::ranges::find(clients_, &client);
    return found != clients_.end() ? static_cast<int>(found - clients_.begin()) : -1;
}

int SettingMgrInterface::clear_clients() {
    clients_.clear();
    return 0;
}

int SettingMgrInterface::save_file(const std::string& path) {
    ConfKeyMulti root("Default");
    int status = 0;
    pre_save(root, path, status);
    for (std::size_t index = 0; status == 0 && index < clients_.size(); ++index) {
        status = clients_[index]->save_settings(root);
    }
    // Runs after a failure as well, and the status it leaves decides whether anything is written.
    post_save(root, path, status);

    std::string text;
    if (status == 0) {
        status = print_tree(root, text);
    }
    return status != 0 ? status : write_text_file(text, path);
}

int SettingMgrInterface::load_file(const std::string& path) {
    std::string text;
    if (const int status = read_text_file(path, text); status != 0) {
        return status;
    }
    const auto [key, error] = parse_tree(text);
    if (key == nullptr || error != 0) {
        // A parser code of -3 would come out as -1027. A null key with code 0 gives -1024, so it
        // still counts as a failure.
        return error + parser_offset;
    }
    // The tree stays owned by `key`, which outlives the call.
    if (auto* root = dynamic_cast<ConfKeyMulti*>(key.get())) {
        return load_tree(*root, path);
    }
    if (stands_for_empty_key_list(*key)) {
        // A key list without keys is valid, so the clients get an empty tree under the same name
        // and pre_load() can still check that name.
        ConfKeyMulti root(key->get_name());
        return load_tree(root, path);
    }
    return root_not_a_key_list;
}

int SettingMgrInterface::load_tree(ConfKeyMulti& root, const std::string& path) {
    int status = 0;
    pre_load(root, path, status);
    for (std::size_t index = 0; status == 0 && index < clients_.size(); ++index) {
        status = clients_[index]->load_settings(root);
    }
    post_load(root, path, status);
    return status;
}

int SettingMgrInterface::read_text_file(const std::string& path, std::string& text) {
    text.clear();
    sys::FileReader file(path);
    if (!file.is_open()) {
        return cannot_open;
    }
    std::array<char, 4096> block{};
    while (const std::size_t size = file.read(std::as_writable_bytes(std::span(block)))) {
        for (const char c : std::span(block).first(size)) {
            // Looks at the text so far, not at the block, so a CR that ends one block is still
            // joined to the LF that begins the next. A CR without an LF stays.
            if (c == '\n' && text.ends_with('\r')) {
                text.pop_back();
            }
            text += c;
        }
    }
    // "a\r\nb" becomes "a\nb\n", and an empty file becomes a single "\n".
    if (!text.ends_with('\n')) {
        text += '\n';
    }
    return file.has_failed() ? read_failed : 0;
}

int SettingMgrInterface::write_text_file(std::string_view text, const std::string& path) {
    sys::FileReplacer file(path);
    if (!file.is_open()) {
        return cannot_create;
    }
    std::string lines;
    for (const char c : text) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    // The outcome is asked for once, in commit(), which tells an incomplete write from a file that
    // could not be replaced.
    file.write(std::as_bytes(std::span(lines)));

    const auto outcome = file.commit();
    if (outcome == sys::FileReplacer::Outcome::incomplete) {
        return write_failed;
    }
    return outcome == sys::FileReplacer::Outcome::replaced ? 0 : cannot_create;
}

} // namespace basic
